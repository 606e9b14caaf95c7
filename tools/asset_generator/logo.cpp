// logo.cpp: paints the word QUORVANE from straight and curved strokes as a glass-and-light title.
#include "tools/asset_generator/logo.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "tools/asset_generator/paint.h"

namespace {

struct Point {
  float x;
  float y;
};
using Stroke = std::vector<Point>;  // a polyline in letter units: x 0..width, y 0 (top) .. 1 (base)

struct Letter {
  float width;
  std::vector<Stroke> strokes;
};

constexpr float Pi = 3.14159265f;

// An elliptic arc around (cx, cy) with radii (rx, ry), from angle a0 to a1 (radians, y down).
Stroke Arc(float cx, float cy, float rx, float ry, float a0, float a1) {
  Stroke stroke;
  constexpr int Steps = 48;
  for (int i = 0; i <= Steps; ++i) {
    const float a = a0 + (a1 - a0) * i / Steps;
    stroke.push_back({cx + rx * std::cos(a), cy + ry * std::sin(a)});
  }
  return stroke;
}

Stroke Join(Stroke a, const Stroke& b) {
  a.insert(a.end(), b.begin(), b.end());
  return a;
}

std::vector<Letter> Word() {
  const Letter o{0.86f, {Arc(0.43f, 0.5f, 0.43f, 0.5f, 0, 2 * Pi)}};
  Letter q = o;
  q.strokes.push_back({{0.5f, 0.72f}, {0.82f, 1.08f}});
  // U: down the left side, round the bottom, up the right side.
  const Letter u{
      0.7f, {Join(Join({{0.0f, 0.0f}}, Arc(0.35f, 0.65f, 0.35f, 0.35f, Pi, 0)), {{0.7f, 0.0f}})}};
  const Letter r{
      0.66f,
      {{{0.0f, 1.0f}, {0.0f, 0.0f}},
       Join(Join({{0.0f, 0.0f}, {0.38f, 0.0f}}, Arc(0.38f, 0.25f, 0.25f, 0.25f, -Pi / 2, Pi / 2)),
            {{0.0f, 0.5f}}),
       {{0.3f, 0.5f}, {0.66f, 1.0f}}}};
  const Letter v{0.76f, {{{0.0f, 0.0f}, {0.38f, 1.0f}, {0.76f, 0.0f}}}};
  const Letter a{0.8f,
                 {{{0.0f, 1.0f}, {0.4f, 0.0f}, {0.8f, 1.0f}}, {{0.16f, 0.62f}, {0.64f, 0.62f}}}};
  const Letter n{0.72f, {{{0.0f, 1.0f}, {0.0f, 0.0f}, {0.72f, 1.0f}, {0.72f, 0.0f}}}};
  const Letter e{
      0.6f,
      {{{0.6f, 0.0f}, {0.0f, 0.0f}, {0.0f, 1.0f}, {0.6f, 1.0f}}, {{0.0f, 0.5f}, {0.46f, 0.5f}}}};
  return {q, u, o, r, v, a, n, e};
}

}  // namespace

Rgb8Image PaintLogo() {
  constexpr int Width = 1000;
  constexpr int Height = 240;
  constexpr float LetterHeight = 108.0f;
  constexpr float Gap = 0.34f;     // between letters, in letter units
  constexpr float Stroke = 9.0f;   // half width of a stroke, pixels
  constexpr float Outline = 4.0f;  // dark outline around each stroke
  const std::vector<Letter> word = Word();

  float total = 0;
  for (const Letter& letter : word) {
    total += letter.width + Gap;
  }
  total -= Gap;
  // Segments in pixels, laid out centred.
  struct Segment {
    float ax, ay, bx, by;
  };
  std::vector<Segment> segments;
  float penX = Width / 2.0f - total * LetterHeight / 2.0f;
  const float top = 50.0f;
  for (const Letter& letter : word) {
    for (const auto& stroke : letter.strokes) {
      for (std::size_t i = 1; i < stroke.size(); ++i) {
        segments.push_back({penX + stroke[i - 1].x * LetterHeight,
                            top + stroke[i - 1].y * LetterHeight, penX + stroke[i].x * LetterHeight,
                            top + stroke[i].y * LetterHeight});
      }
    }
    penX += (letter.width + Gap) * LetterHeight;
  }
  // Segments sorted into 8-pixel columns, so a lookup only visits the strokes nearby.
  constexpr int BucketWidth = 8;
  constexpr float Reach = 40.0f;
  std::vector<std::vector<Segment>> buckets(Width / BucketWidth + 1);
  for (const Segment& s : segments) {
    const float low = std::min(s.ax, s.bx) - Reach;
    const float high = std::max(s.ax, s.bx) + Reach;
    for (int b = std::max(0, static_cast<int>(low) / BucketWidth);
         b < static_cast<int>(buckets.size()) && b * BucketWidth <= high; ++b) {
      buckets[b].push_back(s);
    }
  }
  auto nearest = [&](float x, float y) {
    float best = 1e9f;
    const int b =
        std::clamp(static_cast<int>(x) / BucketWidth, 0, static_cast<int>(buckets.size()) - 1);
    for (const Segment& s : buckets[b]) {
      best = std::min(best, SegmentDistance(x, y, s.ax, s.ay, s.bx, s.by));
    }
    return best;
  };

  constexpr Colour Core{1.0f, 0.98f, 0.9f};
  constexpr Colour Warm{1.0f, 0.76f, 0.32f};
  constexpr Colour Deep{0.6f, 0.3f, 0.06f};
  const float underlineY = top + LetterHeight + 30.0f;
  SpriteCanvas sprite(Width, Height);
  PaintShape(sprite, [&](float x, float y) -> std::optional<Colour> {
    // A thin beam under the word, tapering at both ends, with a diamond at its middle.
    const float beamHalf = 400.0f;
    const float along = std::abs(x - Width / 2.0f) / beamHalf;
    const float diamond = std::abs(x - Width / 2.0f) + std::abs(y - underlineY) * 1.6f;
    if (diamond < 14.0f) {
      return Mix(Core, Warm, diamond / 14.0f);
    }
    if (along < 1.0f && std::abs(y - underlineY) < 2.2f * (1 - along * along) + 0.4f) {
      return Mix(Core, Warm, along);
    }
    const float d = nearest(x, y);
    if (d > Stroke + Outline) {
      return std::nullopt;
    }
    if (d > Stroke) {
      return Colour{0.02f, 0.02f, 0.05f};
    }
    // Glass tube shading: bright along the axis, warm toward the edge, lighter toward the top.
    const float across = d / Stroke;
    const float sheen = 1 - across * across;
    const float height = std::clamp((y - top) / LetterHeight, 0.0f, 1.0f);
    return Mix(Mix(Deep, Warm, sheen), Core, sheen * sheen * (1 - 0.5f * height));
  });
  // A soft dithered halo around the letters.
  for (int y = 0; y < Height; ++y) {
    for (int x = 0; x < Width; ++x) {
      const float d = nearest(x + 0.5f, y + 0.5f) - (Stroke + Outline);
      if (d > 0 && d < 14.0f) {
        const float fade = 1 - d / 14.0f;
        DitherPixel(sprite, x, y, Warm * 0.9f, fade * fade * 0.45f);
      }
    }
  }
  return QuantiseSprite(sprite.canvas, sprite.coverage);
}
