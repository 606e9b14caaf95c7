// frame_file.cpp: the game's 0xRRGGBB framebuffer pixels as PNG or BMP bytes.
#include "tools/image/frame_file.h"

#include <cstdint>

#include "tools/image/canvas.h"
#include "tools/image/png_file.h"

namespace {

// Unpacks 0xRRGGBB framebuffer pixels into separate bytes in red, green, blue order and passes
// them to the PNG or BMP writer that the path's ending selects. Pixel order is kept as it is in
// the frame, and the writer's result is returned unchanged.
bool WritePngFrame(const Image& frame, const std::string& path) {
  Rgba8Image rgba;
  rgba.width = static_cast<int>(frame.width);
  rgba.height = static_cast<int>(frame.height);
  rgba.rgba.reserve(frame.pixels.size() * 4);
  for (const std::uint32_t pixel : frame.pixels) {
    // The casts keep the low 8 bits: 0x336699 gives 0x33, 0x66, 0x99. Bits above the red byte are
    // dropped, so alpha is always 255.
    rgba.rgba.push_back(static_cast<std::uint8_t>(pixel >> 16));
    rgba.rgba.push_back(static_cast<std::uint8_t>(pixel >> 8));
    rgba.rgba.push_back(static_cast<std::uint8_t>(pixel));
    rgba.rgba.push_back(255);
  }
  return WritePng(path, rgba);
}

bool WriteBmpFrame(const Image& frame, const std::string& path) {
  Rgb8Image rgb;
  rgb.width = static_cast<int>(frame.width);
  rgb.height = static_cast<int>(frame.height);
  rgb.rgb.reserve(frame.pixels.size() * 3);
  for (const std::uint32_t pixel : frame.pixels) {
    rgb.rgb.push_back(static_cast<std::uint8_t>(pixel >> 16));
    rgb.rgb.push_back(static_cast<std::uint8_t>(pixel >> 8));
    rgb.rgb.push_back(static_cast<std::uint8_t>(pixel));
  }
  return WriteBmp(path, rgb);
}

}  // namespace

bool WriteFrameFile(const Image& frame, const std::string& path) {
  // The match is case-sensitive, so a path ending in ".PNG" gets BMP bytes.
  return path.ends_with(".png") ? WritePngFrame(frame, path) : WriteBmpFrame(frame, path);
}
