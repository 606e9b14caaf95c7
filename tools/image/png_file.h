// png_file.h: 8-bit RGBA pictures with straight alpha, and their PNG files (for the desktop icons).
#pragma once

#include <cstdint>
#include <string>
#include <vector>

// Row 0 is the top row; 4 bytes per pixel: red, green, blue, alpha.
struct Rgba8Image {
  int width = 0;
  int height = 0;
  std::vector<std::uint8_t> rgba;
};

bool WritePng(const std::string& path, const Rgba8Image& image);
