// pictures.cpp: paints the background pictures: gradient skies, drifting nebulae and distant
// lights.
#include "tools/asset_generator/pictures.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "tools/asset_generator/paint.h"

namespace {

struct Palette {
  Colour top;
  Colour bottom;
  Colour cloud;
  Colour accent;
  float lightX;  // a distant light, in screen fractions
  float lightY;
};

// Eight moods of the same night sky: dusk violet, title blue, teal, rose, amber, jade, ice, ember.
constexpr std::array<Palette, PictureCount> Palettes = {{
    {{0.09f, 0.05f, 0.16f},
     {0.03f, 0.02f, 0.07f},
     {0.45f, 0.22f, 0.55f},
     {1.0f, 0.7f, 0.5f},
     0.82f,
     0.18f},
    {{0.04f, 0.08f, 0.18f},
     {0.02f, 0.03f, 0.08f},
     {0.2f, 0.38f, 0.7f},
     {0.95f, 0.85f, 0.6f},
     0.5f,
     0.12f},
    {{0.02f, 0.12f, 0.14f},
     {0.01f, 0.04f, 0.06f},
     {0.12f, 0.5f, 0.52f},
     {0.8f, 1.0f, 0.85f},
     0.15f,
     0.85f},
    {{0.15f, 0.05f, 0.1f},
     {0.05f, 0.02f, 0.05f},
     {0.6f, 0.22f, 0.38f},
     {1.0f, 0.8f, 0.65f},
     0.88f,
     0.82f},
    {{0.14f, 0.08f, 0.03f},
     {0.05f, 0.03f, 0.02f},
     {0.6f, 0.36f, 0.12f},
     {1.0f, 0.9f, 0.6f},
     0.2f,
     0.2f},
    {{0.03f, 0.11f, 0.06f},
     {0.01f, 0.04f, 0.03f},
     {0.2f, 0.5f, 0.3f},
     {0.85f, 1.0f, 0.7f},
     0.78f,
     0.5f},
    {{0.07f, 0.1f, 0.15f},
     {0.02f, 0.03f, 0.06f},
     {0.45f, 0.55f, 0.7f},
     {0.9f, 0.95f, 1.0f},
     0.1f,
     0.3f},
    {{0.12f, 0.03f, 0.03f},
     {0.04f, 0.01f, 0.02f},
     {0.62f, 0.2f, 0.12f},
     {1.0f, 0.75f, 0.45f},
     0.6f,
     0.9f},
}};

constexpr int Width = 1920;
constexpr int Height = 1080;
constexpr int FieldScale = 2;  // the nebula fields are smooth: paint them at half resolution

// Cloud density and a second, finer wisp field, at half resolution.
struct NebulaField {
  int width = Width / FieldScale + 1;
  int height = Height / FieldScale + 1;
  std::vector<float> density;
  std::vector<float> wisps;
};

NebulaField PaintNebula(int seed) {
  NebulaField field;
  field.density.resize(static_cast<std::size_t>(field.width) * field.height);
  field.wisps.resize(field.density.size());
  for (int y = 0; y < field.height; ++y) {
    for (int x = 0; x < field.width; ++x) {
      const float px = x * FieldScale / 420.0f;
      const float py = y * FieldScale / 420.0f;
      // Domain warping gives the clouds their drifting, folded look.
      const float wx = FractalNoise(px, py, seed, 4);
      const float wy = FractalNoise(px + 5.2f, py + 1.3f, seed + 7, 4);
      const float n = FractalNoise(px + 1.8f * wx, py + 1.8f * wy, seed + 13, 5);
      const float w = FractalNoise(px * 3.0f + 2.0f * wx, py * 3.0f, seed + 29, 4);
      const std::size_t i = static_cast<std::size_t>(y) * field.width + x;
      field.density[i] = SmoothStep(0.35f, 0.75f, n);
      field.wisps[i] = SmoothStep(0.55f, 0.8f, w);
    }
  }
  return field;
}

float Sample(const NebulaField& field, const std::vector<float>& plane, int x, int y) {
  const float fx = static_cast<float>(x) / FieldScale;
  const float fy = static_cast<float>(y) / FieldScale;
  const int ix = std::min(static_cast<int>(fx), field.width - 2);
  const int iy = std::min(static_cast<int>(fy), field.height - 2);
  const float tx = fx - ix;
  const float ty = fy - iy;
  auto at = [&](int cx, int cy) { return plane[static_cast<std::size_t>(cy) * field.width + cx]; };
  return (at(ix, iy) * (1 - tx) + at(ix + 1, iy) * tx) * (1 - ty) +
         (at(ix, iy + 1) * (1 - tx) + at(ix + 1, iy + 1) * tx) * ty;
}

}  // namespace

Rgb8Image PaintPicture(int index) {
  const Palette& palette = Palettes[static_cast<std::size_t>(index) % PictureCount];
  const int seed = 1000 + index * 37;
  const NebulaField field = PaintNebula(seed);
  Canvas canvas(Width, Height);
  const float lightX = palette.lightX * Width;
  const float lightY = palette.lightY * Height;
  for (int y = 0; y < Height; ++y) {
    const float v = static_cast<float>(y) / Height;
    const Colour sky = Mix(palette.top, palette.bottom, v);
    for (int x = 0; x < Width; ++x) {
      // Calm middle: the clouds thin out toward the centre, where the board and its pieces lie.
      const float dx = (x - Width / 2.0f) / (Width / 2.0f);
      const float dy = (y - Height / 2.0f) / (Height / 2.0f);
      const float edge = SmoothStep(0.2f, 1.1f, std::hypot(dx, dy));
      const float amount = 0.35f + 0.65f * edge;
      const float density = Sample(field, field.density, x, y) * amount;
      const float wisps = Sample(field, field.wisps, x, y) * amount;
      Colour c = Mix(sky, palette.cloud * 0.55f, density * 0.8f);
      c = c + palette.cloud * (wisps * 0.12f) + palette.accent * (std::pow(density, 3.0f) * 0.18f);
      // A distant light washing over the clouds near it.
      const float lightDistance = std::hypot(x - lightX, y - lightY) / 520.0f;
      const float light = std::exp(-lightDistance * lightDistance);
      c = c + palette.accent * (light * (0.12f + 0.35f * density));
      // Sparse faint stars, kept out of the calm middle.
      const float star = Hash2(x, y, seed + 3);
      if (star > 0.9994f) {
        const float brightness = (star - 0.9994f) / 0.0006f * (0.15f + 0.45f * edge);
        c = c + Mix(palette.accent, Colour{1, 1, 1}, 0.6f) * brightness;
      }
      // A whisper of grain hides banding in the smooth gradients.
      const float grain = (Hash2(x, y, seed + 5) - 0.5f) / 255.0f;
      canvas.At(x, y) = c + Colour{grain, grain, grain};
    }
  }
  return Quantise(canvas);
}
