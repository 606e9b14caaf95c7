// disc.cpp: filled discs, clipped to the image.
#include <algorithm>
#include <cmath>
#include <cstddef>

#include "platform/raster/draw.h"

namespace {

// Larger radii are treated as this one: no screen is that big, and it keeps r * (r + 1) in 64 bits.
constexpr std::int64_t RadiusLimit = std::int64_t{1} << 30;

// The largest h >= 0 with h * h <= value (value >= 0).
std::int64_t IntegerSquareRoot(std::int64_t value) {
  auto root = static_cast<std::int64_t>(std::sqrt(static_cast<long double>(value)));
  while (root > 0 && root * root > value) {
    --root;
  }
  while ((root + 1) * (root + 1) <= value) {
    ++root;
  }
  return root;
}

}  // namespace

void DrawImageDisc(PixelView target, std::int64_t centreX, std::int64_t centreY,
                   std::int64_t radius, Rgb colour) {
  if (radius < 0 || target.Empty()) {
    return;
  }
  radius = std::min(radius, RadiusLimit);
  // A centre further than the radius from the image touches none of it; past this test every
  // distance below fits easily in 64 bits.
  if (centreX < -radius || centreY < -radius || centreX - radius >= target.width ||
      centreY - radius >= target.height) {
    return;
  }
  const std::int64_t reach = radius * (radius + 1);
  const std::uint32_t pixel = PackOpaque(colour);
  const std::int64_t top = std::max<std::int64_t>(0, centreY - radius);
  const std::int64_t bottom = std::min(target.height - 1, centreY + radius);
  for (std::int64_t y = top; y <= bottom; ++y) {
    const std::int64_t dy = y - centreY;
    const std::int64_t halfWidth = IntegerSquareRoot(reach - dy * dy);
    const std::int64_t left = std::max<std::int64_t>(0, centreX - halfWidth);
    const std::int64_t right = std::min(target.width - 1, centreX + halfWidth);
    std::uint32_t* row = target.Row(y);
    for (std::int64_t x = left; x <= right; ++x) {
      row[x] = pixel;
    }
  }
}
