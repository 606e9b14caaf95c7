// canvas.cpp: quantising painted canvases to 8-bit pictures and sprites.
#include "tools/image/canvas.h"

#include <algorithm>
#include <cmath>

// Turns float colours into bytes by clamping and rounding each channel, then for sprites uses the
// coverage plane to settle which pixels become the transparent black.
std::uint8_t ToByte(float channel) {
  float clamped = std::clamp(channel, 0.0f, 1.0f);
  return static_cast<std::uint8_t>(std::lround(clamped * 255.0f));
}

Rgb8Image Quantise(const Canvas& canvas) {
  Rgb8Image image{canvas.width, canvas.height, {}};
  image.rgb.reserve(canvas.pixels.size() * 3);
  for (const Colour& c : canvas.pixels) {
    image.rgb.push_back(ToByte(c.r));
    image.rgb.push_back(ToByte(c.g));
    image.rgb.push_back(ToByte(c.b));
  }
  return image;
}

Rgb8Image QuantiseSprite(const Canvas& canvas, const std::vector<float>& coverage) {
  Rgb8Image image = Quantise(canvas);
  for (std::size_t i = 0; i < coverage.size(); ++i) {
    std::uint8_t* p = &image.rgb[i * 3];
    // Coverage of exactly 0.5 stays opaque. A channel of 0.001 rounds to 0, so a dark covered
    // pixel could turn black without the lift below.
    if (coverage[i] < 0.5f) {
      p[0] = p[1] = p[2] = 0;
    } else if (p[0] == 0 && p[1] == 0 && p[2] == 0) {
      p[0] = p[1] = p[2] = 1;  // opaque near-black, never the transparent colour
    }
  }
  return image;
}
