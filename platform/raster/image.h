// image.h: a CPU picture, the unit of pixel work shared by both backends.
#pragma once

#include <cstdint>
#include <vector>

// Pixels are 0xAARRGGBB, row by row from the top. Alpha is 0 where the source pixel was pure black
// (the transparent colour) and 255 elsewhere; rendered text carries real coverage in its alpha.
struct Image {
  std::int64_t width = 0;
  std::int64_t height = 0;
  std::vector<std::uint32_t> pixels;
};
