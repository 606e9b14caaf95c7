// pixel.h: packing colours into 0xAARRGGBB pixels and the truncating blend every drawing shares.
#pragma once

#include <algorithm>
#include <cstdint>

#include "platform/rgb.h"

constexpr std::uint32_t OpaqueAlpha = 0xFF000000u;

constexpr std::uint32_t PackOpaque(Rgb colour) {
  return OpaqueAlpha | (std::uint32_t{colour.red} << 16) | (std::uint32_t{colour.green} << 8) |
         std::uint32_t{colour.blue};
}

constexpr std::uint8_t PixelAlpha(std::uint32_t pixel) {
  return static_cast<std::uint8_t>(pixel >> 24);
}

constexpr int ClampAlpha(int alpha) {
  return std::clamp(alpha, 0, 255);
}

// new = (old * (255 - alpha) + colour * alpha) / 255 per channel, truncating; alpha 0..255.
// The old pixel's own alpha is ignored (a transparent pixel counts as black) and the result is
// opaque.
constexpr std::uint32_t BlendPixel(std::uint32_t oldPixel, std::uint32_t colourPixel, int alpha) {
  const std::uint32_t a = static_cast<std::uint32_t>(alpha);
  std::uint32_t result = OpaqueAlpha;
  for (int shift = 0; shift <= 16; shift += 8) {
    const std::uint32_t oldChannel = (oldPixel >> shift) & 0xFFu;
    const std::uint32_t newChannel = (colourPixel >> shift) & 0xFFu;
    result |= ((oldChannel * (255u - a) + newChannel * a) / 255u) << shift;
  }
  return result;
}

// Pure black is the transparent colour: it gets alpha 0, everything else alpha 255.
constexpr std::uint32_t KeyBlack(std::uint32_t pixel) {
  const std::uint32_t rgb = pixel & 0x00FFFFFFu;
  return rgb == 0 ? 0u : (OpaqueAlpha | rgb);
}
