// sprites.cpp: paints the board sprites in the game's look: glass orbs, light beams, a soft glow.
#include "tools/asset_generator/sprites.h"

#include <algorithm>
#include <cmath>

#include "tools/asset_generator/paint.h"

namespace {

// One palette for the whole board: smoky glass for what is unsolved, warm light for what is linked.
constexpr Colour GlassDeep{0.035f, 0.045f, 0.085f};
constexpr Colour GlassTint{0.16f, 0.2f, 0.34f};
constexpr Colour RimCool{0.45f, 0.58f, 0.85f};
constexpr Colour LightCore{1.0f, 0.98f, 0.9f};
constexpr Colour LightWarm{1.0f, 0.78f, 0.36f};
constexpr Colour LightDeep{0.78f, 0.42f, 0.1f};
constexpr Colour SteelDark{0.2f, 0.24f, 0.32f};
constexpr Colour SteelLight{0.62f, 0.68f, 0.8f};
constexpr Colour White{1.0f, 1.0f, 1.0f};
constexpr Colour ArmTealEdge{0.0f, 0.07f, 0.09f};
constexpr Colour ArmTealBody{0.0f, 0.36f, 0.44f};
constexpr Colour ArmTealSheen{0.2f, 0.72f, 0.78f};
constexpr Colour ArmGoldCore{1.0f, 0.9f, 0.55f};

}  // namespace

// An orb of radius `radius` centred at (cx, cy): lit from the upper left, with a bezel ring.
std::optional<Colour> OrbShade(float x, float y, float cx, float cy, float radius, bool light) {
  const float dx = (x - cx) / radius;
  const float dy = (y - cy) / radius;
  const float r = std::hypot(dx, dy);
  if (r > 1.0f) {
    return std::nullopt;
  }
  const float bezel = SmoothStep(0.86f, 0.9f, r);  // 0 inside the glass, 1 on the bezel
  const float dz = std::sqrt(std::max(0.0f, 1 - r * r));
  const float lambert = std::max(0.0f, -0.45f * dx - 0.55f * dy + 0.7f * dz);
  // Specular highlight: a small soft spot up and to the left.
  const float spot = std::exp(-(std::pow(dx + 0.36f, 2.0f) + std::pow(dy + 0.42f, 2.0f)) / 0.025f);
  // Light returning through the glass at the lower right rim.
  const float fresnel = std::pow(1 - dz, 2.5f) * std::max(0.0f, 0.5f + 0.5f * (dx + dy) * 0.7f);
  Colour glass;
  Colour bezelColour;
  if (light) {
    const float core = std::exp(-(dx * dx + dy * dy) / 0.35f);
    glass = Mix(LightDeep, LightWarm, 0.35f + 0.65f * lambert);
    glass = Mix(glass, LightCore, core * 0.9f);
    glass = glass + White * (spot * 0.8f);
    bezelColour = Mix(Colour{0.55f, 0.36f, 0.12f}, Colour{1.0f, 0.9f, 0.6f}, lambert);
  } else {
    glass = Mix(GlassDeep, GlassTint, lambert * 0.8f);
    glass = glass + RimCool * (fresnel * 0.9f) + White * (spot * 0.75f);
    bezelColour = Mix(Colour{0.1f, 0.12f, 0.17f}, Colour{0.5f, 0.56f, 0.68f}, lambert);
  }
  // A thin dark groove between glass and bezel keeps the two apart at a glance.
  const float groove = 1 - 0.7f * std::exp(-std::pow((r - 0.875f) / 0.02f, 2.0f));
  return Mix(glass, bezelColour, bezel) * groove;
}

namespace {

// How bright a rounded rod from (ax, ay) to (bx, by) is at (x, y) across its width: 1 on its axis,
// 0 at its edge, nothing outside it.
std::optional<float> RodSheen(float x, float y, float ax, float ay, float bx, float by,
                              float radius) {
  const float d = SegmentDistance(x, y, ax, ay, bx, by);
  if (d > radius) {
    return std::nullopt;
  }
  const float across = d / radius;  // 0 on the axis, 1 at the edge
  return 1 - across * across;
}

}  // namespace

// A rounded rod from (ax, ay) to (bx, by): shaded across its width like a glass rod.
std::optional<Colour> RodShade(float x, float y, float ax, float ay, float bx, float by,
                               float radius, bool lit) {
  const std::optional<float> rod = RodSheen(x, y, ax, ay, bx, by, radius);
  if (!rod) {
    return std::nullopt;
  }
  const float sheen = *rod;
  if (lit) {
    return Mix(LightDeep, Mix(LightWarm, LightCore, sheen * sheen), 0.25f + 0.75f * sheen);
  }
  return Mix(Colour{0.05f, 0.06f, 0.09f}, Mix(SteelDark, SteelLight, sheen * sheen), sheen);
}

namespace {

// An arm is a rod in colours the board never uses: the board's edges and captions are near-white
// greys, so an unlinked arm is deep teal and a linked one saturated gold. The teal stays darker
// than the gold everywhere, so linked and unlinked arms differ in greyscale as well as in hue.
std::optional<Colour> ArmShade(float x, float y, float ax, float ay, float bx, float by,
                               float radius, bool lit) {
  const std::optional<float> rod = RodSheen(x, y, ax, ay, bx, by, radius);
  if (!rod) {
    return std::nullopt;
  }
  const float sheen = *rod;
  if (lit) {
    return Mix(LightDeep, Mix(LightWarm, ArmGoldCore, sheen * sheen), 0.3f + 0.7f * sheen);
  }
  return Mix(ArmTealEdge, Mix(ArmTealBody, ArmTealSheen, sheen * sheen), sheen);
}

Rgb8Image PaintArm(int width, int height, float cx, float cy, float ux, float uy, float halfLength,
                   float radius, bool lit) {
  SpriteCanvas sprite(width, height);
  PaintShape(sprite, [&](float x, float y) {
    return ArmShade(x, y, cx - ux * halfLength, cy - uy * halfLength, cx + ux * halfLength,
                    cy + uy * halfLength, radius, lit);
  });
  return QuantiseSprite(sprite.canvas, sprite.coverage);
}

// A beam of light along a segment: a bright core that fades out in a dithered halo.
Rgb8Image PaintBeam(int width, int height, float ax, float ay, float bx, float by) {
  constexpr float Core = 4.3f;
  constexpr float Halo = 7.5f;
  SpriteCanvas sprite(width, height);
  PaintShape(sprite, [&](float x, float y) -> std::optional<Colour> {
    const float d = SegmentDistance(x, y, ax, ay, bx, by);
    if (d > Core) {
      return std::nullopt;
    }
    const float t = d / Core;
    return Mix(LightCore, LightWarm, 0.25f + 0.75f * t * t);
  });
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) {
      const float d = SegmentDistance(x + 0.5f, y + 0.5f, ax, ay, bx, by);
      if (d > Core && d < Halo) {
        const float fade = 1 - (d - Core) / (Halo - Core);
        DitherPixel(sprite, x, y, Mix(LightDeep, LightWarm, fade), fade * fade * 0.6f);
      }
    }
  }
  return QuantiseSprite(sprite.canvas, sprite.coverage);
}

}  // namespace

Rgb8Image PaintBody(bool light) {
  SpriteCanvas sprite(88, 88);
  PaintShape(sprite, [&](float x, float y) { return OrbShade(x, y, 44.5f, 44.5f, 41.0f, light); });
  return QuantiseSprite(sprite.canvas, sprite.coverage);
}

// The rim of the body (radius 44 from the node centre) crosses each arm sprite at one point, the
// same for both arms that share the sprite; the rod is centred there and runs 16 px out each way,
// so the inner half hides under the body and the outer half shows toward the neighbour.
Rgb8Image PaintArmHorizontal(bool lit) {
  return PaintArm(32, 24, 16.5f, 12.5f, 1.0f, 0.0f, 11.0f, 5.0f, lit);
}

Rgb8Image PaintArmFalling(bool lit) {
  const float length = std::hypot(75.0f, 150.0f);
  return PaintArm(24, 30, 11.5f, 15.5f, 75.0f / length, 150.0f / length, 11.0f, 4.5f, lit);
}

Rgb8Image PaintArmRising(bool lit) {
  const float length = std::hypot(75.0f, 150.0f);
  return PaintArm(24, 30, 12.5f, 15.0f, 75.0f / length, -150.0f / length, 11.0f, 4.5f, lit);
}

Rgb8Image PaintBeamHorizontal() {
  return PaintBeam(150, 21, -10.0f, 10.5f, 160.0f, 10.5f);
}

Rgb8Image PaintBeamFalling() {
  return PaintBeam(88, 150, 6.5f, 0.5f, 81.5f, 150.5f);
}

Rgb8Image PaintBeamRising() {
  return PaintBeam(89, 150, 7.5f, 150.5f, 82.5f, 0.5f);
}

Rgb8Image PaintGlow() {
  SpriteCanvas sprite(52, 52);
  for (int y = 0; y < 52; ++y) {
    for (int x = 0; x < 52; ++x) {
      const float r = std::hypot(x + 0.5f - 26.0f, y + 0.5f - 26.0f) / 25.0f;
      if (r < 1.0f) {
        const float strength = std::pow(1 - r, 1.3f);
        DitherPixel(sprite, x, y, Mix(LightWarm, LightCore, strength), 0.15f + 0.85f * strength);
      }
    }
  }
  return QuantiseSprite(sprite.canvas, sprite.coverage);
}

Rgb8Image PaintHoverRing() {
  constexpr Colour RingColour{0.78f, 0.94f, 1.0f};
  SpriteCanvas sprite(116, 116);
  PaintShape(sprite, [&](float x, float y) -> std::optional<Colour> {
    const float r = std::hypot(x - 58.5f, y - 58.5f);
    const float band = std::abs(r - 53.5f);
    if (band > 2.6f) {
      return std::nullopt;
    }
    return Mix(White, RingColour, band / 2.6f);
  });
  // A faint inner shimmer, dithered, so the ring reads as light rather than as a wire.
  for (int y = 0; y < 116; ++y) {
    for (int x = 0; x < 116; ++x) {
      const float r = std::hypot(x - 57.5f, y - 57.5f);
      if (r > 46.0f && r < 51.3f) {
        DitherPixel(sprite, x, y, RingColour * 0.8f, (r - 46.0f) / 5.3f * 0.35f);
      }
    }
  }
  return QuantiseSprite(sprite.canvas, sprite.coverage);
}

Rgb8Image PaintPointer() {
  // The arrow's outline; its tip is the top-left pixel, the hot spot.
  static constexpr float Shape[][2] = {{0.0f, 0.0f},   {0.0f, 25.0f},  {6.5f, 19.5f},
                                       {10.5f, 28.5f}, {14.5f, 26.8f}, {10.6f, 18.0f},
                                       {18.0f, 18.0f}};
  constexpr int Corners = 7;
  auto inside = [&](float x, float y) {
    bool in = false;
    for (int i = 0, j = Corners - 1; i < Corners; j = i++) {
      const float xi = Shape[i][0], yi = Shape[i][1], xj = Shape[j][0], yj = Shape[j][1];
      if ((yi > y) != (yj > y) && x < (xj - xi) * (y - yi) / (yj - yi) + xi) {
        in = !in;
      }
    }
    return in;
  };
  auto edgeDistance = [&](float x, float y) {
    float best = 1e9f;
    for (int i = 0, j = Corners - 1; i < Corners; j = i++) {
      best =
          std::min(best, SegmentDistance(x, y, Shape[j][0], Shape[j][1], Shape[i][0], Shape[i][1]));
    }
    return best;
  };
  SpriteCanvas sprite(20, 31);
  PaintShape(sprite, [&](float x, float y) -> std::optional<Colour> {
    if (!inside(x, y) && edgeDistance(x, y) > 0.6f) {
      return std::nullopt;
    }
    if (!inside(x, y) || edgeDistance(x, y) < 1.3f) {
      return Colour{0.02f, 0.02f, 0.04f};  // near-black outline, opaque
    }
    return Mix(White, Colour{0.78f, 0.86f, 1.0f}, std::clamp(y / 28.0f, 0.0f, 1.0f));
  });
  sprite.canvas.At(0, 0) = Colour{0.02f, 0.02f, 0.04f};
  sprite.CoverageAt(0, 0) = 1.0f;
  return QuantiseSprite(sprite.canvas, sprite.coverage);
}
