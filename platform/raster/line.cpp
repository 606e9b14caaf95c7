// line.cpp: one-pixel lines with both end points, clipped to the image for any coordinates.
//
// The pixel on each step of the major axis is the nearest one to the true line, ties rounding away
// from the start. The start is always the end with the smaller major coordinate, so a line and its
// reverse cover the same pixels. Only the steps that fall inside the image are visited.
#include <algorithm>
#include <cmath>
#include <cstddef>
#include <utility>

#include "platform/raster/draw.h"

namespace {

// Coordinates beyond this are far off any screen; lines reaching past it are first cut at this box,
// which keeps every product below inside 64 bits.
constexpr std::int64_t CoordinateLimit = std::int64_t{1} << 29;

struct Segment {
  std::int64_t x0, y0, x1, y1;
};

// Cuts the segment to the square of side 2 * CoordinateLimit around the origin (Liang-Barsky).
// False when nothing of it lies inside.
bool CutToLimit(Segment& segment) {
  const long double limit = CoordinateLimit;
  const long double x0 = segment.x0, y0 = segment.y0;
  const long double dx = static_cast<long double>(segment.x1) - x0;
  const long double dy = static_cast<long double>(segment.y1) - y0;
  long double enter = 0, leave = 1;
  const long double p[4] = {-dx, dx, -dy, dy};
  const long double q[4] = {x0 + limit, limit - x0, y0 + limit, limit - y0};
  for (int edge = 0; edge < 4; ++edge) {
    if (p[edge] == 0) {
      if (q[edge] < 0) {
        return false;
      }
      continue;
    }
    const long double t = q[edge] / p[edge];
    if (p[edge] < 0) {
      enter = std::max(enter, t);
    } else {
      leave = std::min(leave, t);
    }
  }
  if (enter > leave) {
    return false;
  }
  const auto toGrid = [&](long double value) {
    return std::clamp<std::int64_t>(std::llround(value), -CoordinateLimit, CoordinateLimit);
  };
  segment = {toGrid(x0 + enter * dx), toGrid(y0 + enter * dy), toGrid(x0 + leave * dx),
             toGrid(y0 + leave * dy)};
  return true;
}

bool WithinLimit(std::int64_t value) {
  return value >= -CoordinateLimit && value <= CoordinateLimit;
}

}  // namespace

void DrawImageLine(PixelView target, std::int64_t x0, std::int64_t y0, std::int64_t x1,
                   std::int64_t y1, Rgb colour, int alpha) {
  alpha = ClampAlpha(alpha);
  if (target.Empty() || alpha == 0) {
    return;
  }
  Segment segment{x0, y0, x1, y1};
  const bool inRange = WithinLimit(x0) && WithinLimit(y0) && WithinLimit(x1) && WithinLimit(y1);
  if (!inRange && !CutToLimit(segment)) {
    return;
  }
  // Work in (major, minor) coordinates so one loop serves both orientations.
  const bool xMajor = std::abs(segment.x1 - segment.x0) >= std::abs(segment.y1 - segment.y0);
  std::int64_t major0 = xMajor ? segment.x0 : segment.y0;
  std::int64_t minor0 = xMajor ? segment.y0 : segment.x0;
  std::int64_t major1 = xMajor ? segment.x1 : segment.y1;
  std::int64_t minor1 = xMajor ? segment.y1 : segment.x1;
  if (major1 < major0) {
    std::swap(major0, major1);
    std::swap(minor0, minor1);
  }
  const std::int64_t majorLength = major1 - major0;
  const std::int64_t minorDelta = minor1 - minor0;
  const std::int64_t minorSign = minorDelta < 0 ? -1 : 1;
  const std::int64_t minorLength = std::abs(minorDelta);
  const std::int64_t majorSize = xMajor ? target.width : target.height;
  const std::int64_t minorSize = xMajor ? target.height : target.width;

  const std::int64_t firstStep = std::max<std::int64_t>(0, -major0);
  const std::int64_t lastStep = std::min(majorLength, majorSize - 1 - major0);
  const std::uint32_t colourPixel = PackOpaque(colour);
  // The minor offset at each step is (2 * step * minorLength + majorLength) / (2 * majorLength),
  // rounding down; it is carried from step to step as a quotient and remainder, so one division
  // serves the whole line. minorLength <= majorLength, so the remainder overflows at most once
  // per step.
  // (A single point has both lengths 0: offset 0 throughout.)
  const std::int64_t denominator = 2 * std::max<std::int64_t>(majorLength, 1);
  const std::int64_t numerator = 2 * firstStep * minorLength + majorLength;
  std::int64_t offset = numerator / denominator;
  std::int64_t remainder = numerator % denominator;
  for (std::int64_t step = firstStep; step <= lastStep; ++step) {
    if (step > firstStep) {
      remainder += 2 * minorLength;
      if (remainder >= denominator) {
        remainder -= denominator;
        ++offset;
      }
    }
    const std::int64_t minor = minor0 + minorSign * offset;
    if (minor < 0 || minor >= minorSize) {
      continue;
    }
    const std::int64_t major = major0 + step;
    const std::int64_t x = xMajor ? major : minor;
    const std::int64_t y = xMajor ? minor : major;
    std::uint32_t& out = target.Row(y)[x];
    out = alpha == 255 ? colourPixel : BlendPixel(out, colourPixel, alpha);
  }
}
