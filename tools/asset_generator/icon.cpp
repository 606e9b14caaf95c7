// icon.cpp: the desktop icon: the same glass shading as the board sprites, placed as the play field
// places a piece, but painted at the icon's own size with real transparency at the edges.
#include "tools/asset_generator/icon.h"

#include <cmath>

#include "tools/asset_generator/sprites.h"

namespace {

// Board units around the node centre that the icon shows: the piece with its arms is about 121
// wide and 110 high, leaving a small margin.
constexpr float IconSpan = 128.0f;
constexpr int Samples = 6;  // per pixel and axis

// The rods of the six arms: the centre of each arm sprite's rod relative to the node, as the play
// field draws the arm sprites, with its direction, half length and radius.
struct ArmRod {
  float cx, cy, ux, uy, halfLength, radius;
};

constexpr float DiagonalX = 0.4472136f;  // 75 / hypot(75, 150)
constexpr float DiagonalY = 0.8944272f;  // 150 / hypot(75, 150)
constexpr ArmRod Arms[] = {
    {44.5f, 0.5f, 1.0f, 0.0f, 11.0f, 5.0f},               // right
    {-43.5f, 0.5f, 1.0f, 0.0f, 11.0f, 5.0f},              // left
    {21.5f, 40.5f, DiagonalX, DiagonalY, 11.0f, 4.5f},    // down right
    {-20.5f, -39.5f, DiagonalX, DiagonalY, 11.0f, 4.5f},  // up left
    {20.5f, -40.0f, DiagonalX, -DiagonalY, 11.0f, 4.5f},  // up right
    {-19.5f, 41.0f, DiagonalX, -DiagonalY, 11.0f, 4.5f},  // down left
};

// The piece at a point in board units: the body lies over the arms.
std::optional<Colour> PieceShade(float x, float y) {
  if (auto body = OrbShade(x, y, 0.5f, 0.5f, 41.0f, true)) {
    return body;
  }
  for (const ArmRod& arm : Arms) {
    const float dx = arm.ux * arm.halfLength;
    const float dy = arm.uy * arm.halfLength;
    if (auto rod =
            RodShade(x, y, arm.cx - dx, arm.cy - dy, arm.cx + dx, arm.cy + dy, arm.radius, true)) {
      return rod;
    }
  }
  return std::nullopt;
}

}  // namespace

Rgba8Image PaintIcon(int size) {
  Rgba8Image icon{size, size, std::vector<std::uint8_t>(static_cast<std::size_t>(size) * size * 4)};
  const float unitsPerPixel = IconSpan / static_cast<float>(size);
  const float origin = 0.5f - IconSpan / 2;  // the node centre sits in the middle of the icon
  for (int py = 0; py < size; ++py) {
    for (int px = 0; px < size; ++px) {
      Colour sum;
      int hits = 0;
      for (int sy = 0; sy < Samples; ++sy) {
        for (int sx = 0; sx < Samples; ++sx) {
          const float x = origin + (px + (sx + 0.5f) / Samples) * unitsPerPixel;
          const float y = origin + (py + (sy + 0.5f) / Samples) * unitsPerPixel;
          if (auto colour = PieceShade(x, y)) {
            sum = sum + *colour;
            ++hits;
          }
        }
      }
      if (hits == 0) {
        continue;
      }
      const Colour mean = sum * (1.0f / static_cast<float>(hits));
      std::uint8_t* pixel = &icon.rgba[(static_cast<std::size_t>(py) * size + px) * 4];
      pixel[0] = ToByte(mean.r);
      pixel[1] = ToByte(mean.g);
      pixel[2] = ToByte(mean.b);
      pixel[3] = ToByte(static_cast<float>(hits) / (Samples * Samples));
    }
  }
  return icon;
}
