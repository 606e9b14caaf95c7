// paint.cpp: supersampled shape painting, ordered dithering and noise for the asset painters.
#include "tools/asset_generator/paint.h"

#include <algorithm>
#include <cstdint>

// Painting runs in two stages that share the sprite's coverage. PaintShape asks the shader for a
// colour at 16 points per pixel and makes a pixel solid once half of them hit; DitherPixel then
// scatters soft edges only where coverage is still below one half, so halos come after the shapes
// they surround. The distance and noise helpers keep no state, so equal inputs give equal
// pictures.
void PaintShape(SpriteCanvas& sprite, const Shader& shader) {
  constexpr int Samples = 4;
  for (int y = 0; y < sprite.canvas.height; ++y) {
    for (int x = 0; x < sprite.canvas.width; ++x) {
      Colour sum;
      int hits = 0;
      for (int sy = 0; sy < Samples; ++sy) {
        for (int sx = 0; sx < Samples; ++sx) {
          auto colour = shader(x + (sx + 0.5f) / Samples, y + (sy + 0.5f) / Samples);
          if (colour) {
            sum = sum + *colour;
            ++hits;
          }
        }
      }
      if (hits == 0) {
        continue;
      }
      const float covered = static_cast<float>(hits) / (Samples * Samples);
      // Partly covered pixels blend with near-black; the shape is drawn over what lies beneath.
      const Colour mixed = sum * (1.0f / (Samples * Samples));
      float& coverage = sprite.CoverageAt(x, y);
      // Eight hits of 16 make the pixel solid; seven leave its colour alone and only record
      // 0.4375.
      if (covered >= 0.5f) {
        sprite.canvas.At(x, y) = mixed;
        coverage = 1.0f;
      } else if (coverage < 0.5f) {
        coverage = std::max(coverage, covered);
      }
    }
  }
}

float DitherThreshold(int x, int y) {
  static constexpr int Bayer[4][4] = {{0, 8, 2, 10}, {12, 4, 14, 6}, {3, 11, 1, 9}, {15, 7, 13, 5}};
  // Thresholds run from 0.03125 to 0.96875, so opacity 0 paints nothing and 1 paints every free
  // pixel; 0.45 fills 7 of 16.
  return (Bayer[y & 3][x & 3] + 0.5f) / 16.0f;
}

void DitherPixel(SpriteCanvas& sprite, int x, int y, Colour colour, float opacity) {
  if (!sprite.canvas.Inside(x, y) || sprite.CoverageAt(x, y) >= 0.5f) {
    return;
  }
  if (opacity > DitherThreshold(x, y)) {
    sprite.canvas.At(x, y) = colour;
    sprite.CoverageAt(x, y) = 1.0f;
  }
}

float SmoothStep(float edge0, float edge1, float x) {
  const float t = std::clamp((x - edge0) / (edge1 - edge0), 0.0f, 1.0f);
  return t * t * (3 - 2 * t);
}

float SegmentDistance(float px, float py, float ax, float ay, float bx, float by) {
  const float vx = bx - ax;
  const float vy = by - ay;
  const float lengthSquared = vx * vx + vy * vy;
  // A segment of zero length counts as its start point, which avoids dividing by zero.
  float t = lengthSquared > 0 ? ((px - ax) * vx + (py - ay) * vy) / lengthSquared : 0.0f;
  t = std::clamp(t, 0.0f, 1.0f);
  return std::hypot(px - (ax + t * vx), py - (ay + t * vy));
}

float Hash2(int x, int y, int seed) {
  std::uint32_t h = static_cast<std::uint32_t>(x) * 0x8da6b343u ^
                    static_cast<std::uint32_t>(y) * 0xd8163841u ^
                    static_cast<std::uint32_t>(seed) * 0xcb1ab31fu;
  h ^= h >> 13;
  h *= 0x5bd1e995u;
  h ^= h >> 15;
  // 24 bits fit a float exactly, so the result stays below 1.
  return static_cast<float>(h & 0xffffffu) / static_cast<float>(0x1000000);
}

float ValueNoise(float x, float y, int seed) {
  // Floor, unlike a plain cast, keeps cells even below zero: -0.3 lies in cell -1 at fraction 0.7.
  const float fx = std::floor(x);
  const float fy = std::floor(y);
  const int ix = static_cast<int>(fx);
  const int iy = static_cast<int>(fy);
  const float tx = SmoothStep(0, 1, x - fx);
  const float ty = SmoothStep(0, 1, y - fy);
  const float top = Hash2(ix, iy, seed) * (1 - tx) + Hash2(ix + 1, iy, seed) * tx;
  const float bottom = Hash2(ix, iy + 1, seed) * (1 - tx) + Hash2(ix + 1, iy + 1, seed) * tx;
  return top * (1 - ty) + bottom * ty;
}

float FractalNoise(float x, float y, int seed, int octaves) {
  float sum = 0;
  float amplitude = 0.5f;
  float total = 0;
  for (int i = 0; i < octaves; ++i) {
    sum += ValueNoise(x, y, seed + i * 101) * amplitude;
    total += amplitude;
    x = x * 2.03f + 17.1f;
    y = y * 2.03f + 9.7f;
    amplitude *= 0.5f;
  }
  // Dividing by the summed amplitudes (0.875 for three octaves) keeps the result within 0 to 1;
  // octaves must be at least 1.
  return sum / total;
}
