// image.h: a CPU picture, the unit of pixel work shared by both backends, and a view of pixels
// that drawing writes to.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

// Pixels are 0xAARRGGBB, row by row from the top. Alpha is 0 where the source pixel was pure black
// (the transparent colour) and 255 elsewhere; rendered text carries real coverage in its alpha.
struct Image {
  std::int64_t width = 0;
  std::int64_t height = 0;
  std::vector<std::uint32_t> pixels;
};

// Pixels owned elsewhere, drawn on in place: an Image's, or the memory of a texture locked for
// writing, whose rows may lie further apart than their width (`stride` pixels from one row's start
// to the next).
struct PixelView {
  std::uint32_t* pixels = nullptr;
  std::int64_t width = 0;
  std::int64_t height = 0;
  std::int64_t stride = 0;

  PixelView() = default;
  PixelView(std::uint32_t* first, std::int64_t viewWidth, std::int64_t viewHeight,
            std::int64_t rowStride)
      : pixels(first), width(viewWidth), height(viewHeight), stride(rowStride) {}
  // Every image is a view of itself, so drawing takes an Image wherever it takes a view.
  PixelView(Image& image)
      : pixels(image.pixels.data()), width(image.width), height(image.height), stride(image.width) {
    if (image.pixels.size() != static_cast<std::size_t>(width * height)) {
      *this = PixelView{};  // an image without its pixels (a size only) is nothing to draw on
    }
  }

  bool Empty() const { return pixels == nullptr || width <= 0 || height <= 0; }
  std::uint32_t* Row(std::int64_t y) const { return pixels + y * stride; }
};
