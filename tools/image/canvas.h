// canvas.h: a floating-point RGB picture that the content tools paint on before quantising to
// files.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

struct Colour {
  float r = 0;
  float g = 0;
  float b = 0;
};

inline Colour operator+(Colour a, Colour b) {
  return {a.r + b.r, a.g + b.g, a.b + b.b};
}
inline Colour operator*(Colour a, float k) {
  return {a.r * k, a.g * k, a.b * k};
}
inline Colour operator*(Colour a, Colour b) {
  return {a.r * b.r, a.g * b.g, a.b * b.b};
}
inline Colour Mix(Colour a, Colour b, float t) {
  return a * (1 - t) + b * t;
}

// Channels in 0..1 (values outside are clamped when written). Row 0 is the top row.
struct Canvas {
  int width = 0;
  int height = 0;
  std::vector<Colour> pixels;

  Canvas() = default;
  Canvas(int w, int h) : width(w), height(h), pixels(static_cast<std::size_t>(w) * h) {}
  Colour& At(int x, int y) { return pixels[static_cast<std::size_t>(y) * width + x]; }
  const Colour& At(int x, int y) const { return pixels[static_cast<std::size_t>(y) * width + x]; }
  bool Inside(int x, int y) const { return x >= 0 && y >= 0 && x < width && y < height; }
};

// 8-bit RGB, row 0 at the top: what the files hold.
struct Rgb8Image {
  int width = 0;
  int height = 0;
  std::vector<std::uint8_t> rgb;  // 3 bytes per pixel
};

std::uint8_t ToByte(float channel);
Rgb8Image Quantise(const Canvas& canvas);

// Sprites: black (0, 0, 0) is the transparent colour, so every painted pixel is lifted to at least
// one step above black, and only pixels whose coverage is below one half stay transparent. The
// coverage plane (0..1 per pixel) decides which pixels are part of the sprite.
Rgb8Image QuantiseSprite(const Canvas& canvas, const std::vector<float>& coverage);

bool WriteBmp(const std::string& path, const Rgb8Image& image);
bool ReadBmp(const std::string& path, Rgb8Image& image);
bool WriteJpeg(const std::string& path, const Rgb8Image& image, int quality);
bool WritePpm(const std::string& path, const Rgb8Image& image);
// Used by the tests to look at what was written.
bool ReadJpeg(const std::string& path, Rgb8Image& image);
