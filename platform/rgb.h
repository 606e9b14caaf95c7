// rgb.h: a colour to draw with, the one colour type of the game, the platform and the raster code.
#pragma once

#include <cstdint>

// Red, green and blue 0..255; drawn pixels are always fully opaque.
struct Rgb {
  std::uint8_t red = 0;
  std::uint8_t green = 0;
  std::uint8_t blue = 0;
};
