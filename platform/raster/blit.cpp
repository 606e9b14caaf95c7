// blit.cpp: clearing images and copying one image onto another, opaque or blended.
#include <algorithm>
#include <cstddef>

#include "platform/raster/draw.h"

namespace {

// The part of a source placed at (x, y) that lies inside the target, in target coordinates.
struct Overlap {
  std::int64_t left = 0;
  std::int64_t top = 0;
  std::int64_t right = 0;   // exclusive
  std::int64_t bottom = 0;  // exclusive
  bool Empty() const { return left >= right || top >= bottom; }
};

Overlap FindOverlap(const PixelView& target, const Image& source, std::int64_t x, std::int64_t y) {
  // Rejecting far-away positions first keeps the sums below from overflowing.
  if (x >= target.width || y >= target.height || x <= -source.width || y <= -source.height) {
    return {};
  }
  return {std::max<std::int64_t>(x, 0), std::max<std::int64_t>(y, 0),
          std::min(x + source.width, target.width), std::min(y + source.height, target.height)};
}

std::size_t Index(const Image& image, std::int64_t x, std::int64_t y) {
  return static_cast<std::size_t>(y * image.width + x);
}

}  // namespace

Image MakeImage(std::int64_t width, std::int64_t height) {
  Image image;
  if (width <= 0 || height <= 0) {
    return image;
  }
  image.width = width;
  image.height = height;
  image.pixels.assign(static_cast<std::size_t>(width * height), 0u);
  return image;
}

void ClearImage(PixelView target, Rgb colour) {
  if (target.Empty()) {
    return;
  }
  // One row filled pixel by pixel, then copied whole: a block copy is several times faster than a
  // fill of a four-byte pattern, and a screen-sized clear is in every level's set-up.
  std::fill_n(target.Row(0), target.width, PackOpaque(colour));
  for (std::int64_t row = 1; row < target.height; ++row) {
    std::copy_n(target.Row(0), target.width, target.Row(row));
  }
}

void BlitOpaque(PixelView target, const Image& source, std::int64_t x, std::int64_t y) {
  const Overlap overlap = FindOverlap(target, source, x, y);
  if (overlap.Empty()) {
    return;
  }
  for (std::int64_t row = overlap.top; row < overlap.bottom; ++row) {
    for (std::int64_t column = overlap.left; column < overlap.right; ++column) {
      const std::uint32_t pixel = source.pixels[Index(source, column - x, row - y)];
      target.Row(row)[column] = PixelAlpha(pixel) == 0 ? OpaqueAlpha : (OpaqueAlpha | pixel);
    }
  }
}

void BlitBlended(PixelView target, const Image& source, std::int64_t x, std::int64_t y, int alpha) {
  alpha = ClampAlpha(alpha);
  const Overlap overlap = FindOverlap(target, source, x, y);
  if (overlap.Empty() || alpha == 0) {
    return;
  }
  for (std::int64_t row = overlap.top; row < overlap.bottom; ++row) {
    for (std::int64_t column = overlap.left; column < overlap.right; ++column) {
      const std::uint32_t pixel = source.pixels[Index(source, column - x, row - y)];
      if (PixelAlpha(pixel) == 0) {
        continue;
      }
      std::uint32_t& out = target.Row(row)[column];
      out = alpha == 255 ? (OpaqueAlpha | pixel) : BlendPixel(out, pixel, alpha);
    }
  }
}

void BlendCoverage(PixelView target, const Image& coverage, std::int64_t x, std::int64_t y,
                   Rgb colour) {
  const Overlap overlap = FindOverlap(target, coverage, x, y);
  if (overlap.Empty()) {
    return;
  }
  const std::uint32_t colourPixel = PackOpaque(colour);
  for (std::int64_t row = overlap.top; row < overlap.bottom; ++row) {
    for (std::int64_t column = overlap.left; column < overlap.right; ++column) {
      const int alpha = PixelAlpha(coverage.pixels[Index(coverage, column - x, row - y)]);
      if (alpha == 0) {
        continue;
      }
      std::uint32_t& out = target.Row(row)[column];
      out = BlendPixel(out, colourPixel, alpha);
    }
  }
}
