// frame_file.h: a frame the game drew on the headless backend, written to a picture file.
#pragma once

#include <string>

#include "platform/raster/image.h"

// Writes `frame` as a PNG file when `path` ends in ".png", otherwise as a 24-bit BMP file. False
// when the file cannot be written.
bool WriteFrameFile(const Image& frame, const std::string& path);
