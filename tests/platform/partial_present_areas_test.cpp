// partial_present_areas_test.cpp: a frame drawn only where it differs from the frame on screen
// gives the pixels of the whole frame drawn afresh, on SDL's own software renderer.
#include "platform/sdl/speedups/partial_present_areas.h"
#include "platform/sdl/speedups/remembered_areas.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <memory>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include "noisy_texture.h"

namespace {

constexpr int Width = 192;
constexpr int Height = 128;
const SDL_Rect Screen{0, 0, Width, Height};

SDL_Texture* const Backdrop = reinterpret_cast<SDL_Texture*>(1);
SDL_Texture* const Sprite = reinterpret_cast<SDL_Texture*>(2);

FrameDraw Draw(SDL_Texture* texture, std::uint64_t serial, SDL_Rect target, Uint8 alpha = 255,
               bool opaque = false) {
  FrameDraw draw;
  draw.texture = texture;
  draw.serial = serial;
  draw.target = target;
  draw.alpha = alpha;
  draw.opaque = opaque;
  return draw;
}

const FrameDraw Back = Draw(Backdrop, 1, Screen, 255, true);
const FrameDraw OtherBack = Draw(Backdrop, 9, Screen, 255, true);
const FrameDraw GlowA = Draw(Sprite, 2, {10, 10, 8, 8}, 20);
const FrameDraw GlowABrighter = Draw(Sprite, 2, {10, 10, 8, 8}, 21);
const FrameDraw GlowB = Draw(Sprite, 2, {50, 30, 8, 8}, 20);
const FrameDraw GlowBBrighter = Draw(Sprite, 2, {50, 30, 8, 8}, 21);
const FrameDraw Piece = Draw(Sprite, 3, {40, 5, 20, 20});
const FrameDraw Ring = Draw(Sprite, 4, {12, 12, 10, 10}, 120);
const FrameDraw Pointer = Draw(Sprite, 5, {80, 50, 12, 12});
const FrameDraw PointerMoved = Draw(Sprite, 5, {82, 52, 12, 12});
const FrameDraw HalfOff = Draw(Sprite, 5, {186, -4, 12, 12});
const FrameDraw AllOff = Draw(Sprite, 5, {300, 10, 12, 12});
const FrameDraw OverlapsGlowA = Draw(Sprite, 3, {14, 14, 8, 8});
const FrameDraw Huge = Draw(Sprite, 3, {0, 0, 160, 80});

struct AreaCase {
  const char* name;
  std::vector<FrameDraw> shown;
  std::vector<FrameDraw> next;
  std::optional<std::vector<SDL_Rect>> areas;
};

TEST(ChangedAreas, AreTheTargetsOfDrawsWithoutAPartner) {
  using Areas = std::vector<SDL_Rect>;
  const AreaCase cases[] = {
      {"same frame", {Back, GlowA, Piece, Pointer}, {Back, GlowA, Piece, Pointer}, Areas{}},
      {"one glow brighter",
       {Back, GlowA, Piece, GlowB, Pointer},
       {Back, GlowA, Piece, GlowBBrighter, Pointer},
       Areas{{50, 30, 8, 8}}},
      {"two glows brighter",
       {Back, GlowA, Piece, GlowB, Pointer},
       {Back, GlowABrighter, Piece, GlowBBrighter, Pointer},
       Areas{{10, 10, 8, 8}, {50, 30, 8, 8}}},
      {"pointer moved",
       {Back, Piece, Pointer},
       {Back, Piece, PointerMoved},
       Areas{{80, 50, 14, 14}}},
      {"hover ring comes",
       {Back, GlowA, Piece, Pointer},
       {Back, Ring, GlowA, Piece, Pointer},
       Areas{{12, 12, 10, 10}}},
      {"hover ring goes",
       {Back, Ring, GlowA, Piece, Pointer},
       {Back, GlowA, Piece, Pointer},
       Areas{{12, 12, 10, 10}}},
      // Unpaired draws in between: every draw between the shared start and end counts, the
      // unchanged piece too.
      {"ring comes as a glow brightens",
       {Back, GlowA, Piece, GlowB, Pointer},
       {Back, Ring, GlowA, Piece, GlowBBrighter, Pointer},
       Areas{{10, 10, 12, 12}, {40, 5, 20, 20}, {50, 30, 8, 8}}},
      {"overlapping areas merge",
       {Back, GlowA, Pointer},
       {Back, GlowABrighter, OverlapsGlowA, Pointer},
       Areas{{10, 10, 12, 12}}},
      {"cut to the screen",
       {Back, Pointer},
       {Back, HalfOff},
       Areas{{80, 50, 12, 12}, {186, 0, 6, 8}}},
      {"off the screen", {Back, Pointer}, {Back, Pointer, AllOff}, Areas{}},
      {"another backdrop", {Back, GlowA}, {OtherBack, GlowA}, std::nullopt},
      {"nothing shown yet", {}, {Back, GlowA}, std::nullopt},
      {"blended first draw", {GlowA, Piece}, {GlowA, Pointer}, std::nullopt},
      {"half the screen changes", {Back, Pointer}, {Back, Huge, Pointer}, std::nullopt},
  };
  // Areas come in no particular order.
  auto sorted = [](std::vector<SDL_Rect> areas) {
    std::sort(areas.begin(), areas.end(), [](const SDL_Rect& a, const SDL_Rect& b) {
      return a.y != b.y ? a.y < b.y : a.x < b.x;
    });
    return areas;
  };
  for (const AreaCase& testCase : cases) {
    auto areas = ChangedAreas(testCase.shown, testCase.next, Screen);
    ASSERT_EQ(areas.has_value(), testCase.areas.has_value()) << testCase.name;
    if (!areas) {
      continue;
    }
    areas = sorted(*areas);
    const std::vector<SDL_Rect> wanted = sorted(*testCase.areas);
    ASSERT_EQ(areas->size(), wanted.size()) << testCase.name;
    for (std::size_t index = 0; index < areas->size(); ++index) {
      const SDL_Rect& got = (*areas)[index];
      const SDL_Rect& want = wanted[index];
      EXPECT_TRUE(SDL_RectEquals(&got, &want))
          << testCase.name << " area " << index << ": " << got.x << "," << got.y << " " << got.w
          << "x" << got.h;
    }
  }
}

// A window surface in the window's format and SDL's software renderer drawing into it.
struct SoftwareScreen {
  std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)> surface{
      SDL_CreateRGBSurfaceWithFormat(0, Width, Height, 32, SDL_PIXELFORMAT_RGB888),
      SDL_FreeSurface};
  std::unique_ptr<SDL_Renderer, decltype(&SDL_DestroyRenderer)> renderer{
      SDL_CreateSoftwareRenderer(surface.get()), SDL_DestroyRenderer};

  std::vector<Uint32> Pixels() {
    SDL_RenderFlush(renderer.get());
    std::vector<Uint32> pixels(static_cast<std::size_t>(Width) * Height);
    for (int y = 0; y < Height; ++y) {
      const auto* row =
          reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(surface->pixels) +
                                          static_cast<std::ptrdiff_t>(y) * surface->pitch);
      for (int x = 0; x < Width; ++x) {
        // Only the colour is shown; the unused byte is not compared.
        pixels[static_cast<std::size_t>(y) * Width + x] = row[x] & 0xFFFFFFu;
      }
    }
    return pixels;
  }
};

// Textures with noisy pixels: an opaque backdrop in the window's format and a few sprites whose
// alpha runs over every value, so that any pixel drawn wrongly shows.
struct Textures {
  std::vector<SDL_Texture*> opaque;
  std::vector<SDL_Texture*> blended;
};

Textures MakeTextures(SDL_Renderer* renderer, std::mt19937& random) {
  Textures textures;
  for (int index = 0; index < 2; ++index) {
    textures.opaque.push_back(
        NoisyTexture(renderer, SDL_PIXELFORMAT_RGB888, Width, Height, random));
  }
  for (const auto& [width, height] : {std::pair{7, 5}, std::pair{16, 16}, std::pair{30, 9}}) {
    textures.blended.push_back(
        NoisyTexture(renderer, SDL_PIXELFORMAT_ARGB8888, width, height, random));
  }
  return textures;
}

FrameDraw RandomSprite(const Textures& textures, std::mt19937& random) {
  const std::size_t which = random() % textures.blended.size();
  FrameDraw draw;
  draw.texture = textures.blended[which];
  draw.serial = 100 + which;
  SDL_QueryTexture(draw.texture, nullptr, nullptr, &draw.target.w, &draw.target.h);
  draw.target.x = static_cast<int>(random() % (Width + 20)) - 10;
  draw.target.y = static_cast<int>(random() % (Height + 20)) - 10;
  draw.alpha = static_cast<Uint8>(random() % 4 == 0 ? random() % 256 : 255);
  draw.opaque = false;
  if (random() % 5 == 0) {
    draw.colour = {static_cast<Uint8>(random()), static_cast<Uint8>(random()),
                   static_cast<Uint8>(random()), 255};
  }
  return draw;
}

// The next frame: a few of the last one's sprites brightened, moved, added or taken away, now and
// then another backdrop or a clear to start from.
std::vector<FrameDraw> NextFrame(const std::vector<FrameDraw>& last, const Textures& textures,
                                 std::mt19937& random) {
  std::vector<FrameDraw> next = last;
  const int changes = static_cast<int>(random() % 4);
  for (int change = 0; change < changes && next.size() > 1; ++change) {
    const std::size_t index = 1 + random() % (next.size() - 1);
    switch (random() % 4) {
      case 0:
        next[index].alpha = static_cast<Uint8>(next[index].alpha + 1);
        break;
      case 1:
        next[index].target.x += static_cast<int>(random() % 5) - 2;
        break;
      case 2:
        next.insert(next.begin() + static_cast<std::ptrdiff_t>(index),
                    RandomSprite(textures, random));
        break;
      default:
        next.erase(next.begin() + static_cast<std::ptrdiff_t>(index));
        break;
    }
  }
  if (random() % 10 == 0) {
    const std::size_t which = random() % textures.opaque.size();
    next.front() = Draw(textures.opaque[which], 10 + which, Screen, 255, true);
  } else if (random() % 20 == 0) {
    next.front() = FrameDraw{};
    next.front().target = Screen;
    next.front().colour = {static_cast<Uint8>(random()), 40, 90, 255};
  }
  return next;
}

TEST(PlayInside, GivesThePixelsOfTheWholeFrameDrawnAfresh) {
  SoftwareScreen whole;
  SoftwareScreen inPart;
  ASSERT_TRUE(whole.renderer && inPart.renderer) << SDL_GetError();
  std::mt19937 random(2718);
  const Textures wholeTextures = MakeTextures(whole.renderer.get(), random);
  random.seed(2718);
  const Textures partTextures = MakeTextures(inPart.renderer.get(), random);

  // Both screens draw the same frames, each with its own renderer's textures (same pixels).
  auto onRenderer = [&](std::vector<FrameDraw> draws, const Textures& from) {
    for (FrameDraw& draw : draws) {
      for (std::size_t index = 0; index < wholeTextures.opaque.size(); ++index) {
        if (draw.texture == wholeTextures.opaque[index]) {
          draw.texture = from.opaque[index];
        }
      }
      for (std::size_t index = 0; index < wholeTextures.blended.size(); ++index) {
        if (draw.texture == wholeTextures.blended[index]) {
          draw.texture = from.blended[index];
        }
      }
    }
    return draws;
  };

  std::vector<FrameDraw> shown{Draw(wholeTextures.opaque[0], 10, Screen, 255, true)};
  for (int count = 0; count < 12; ++count) {
    shown.push_back(RandomSprite(wholeTextures, random));
  }
  for (const FrameDraw& draw : onRenderer(shown, partTextures)) {
    PlayDraw(inPart.renderer.get(), draw);
  }
  int drawnInPart = 0;
  for (int frame = 0; frame < 300; ++frame) {
    const std::vector<FrameDraw> next = NextFrame(shown, wholeTextures, random);
    for (const FrameDraw& draw : next) {
      PlayDraw(whole.renderer.get(), draw);
    }
    const std::vector<FrameDraw> partNext = onRenderer(next, partTextures);
    const auto areas = ChangedAreas(onRenderer(shown, partTextures), partNext, Screen);
    if (areas) {
      PlayInside(inPart.renderer.get(), partNext, *areas);
      drawnInPart += areas->empty() ? 0 : 1;
    } else {
      for (const FrameDraw& draw : partNext) {
        PlayDraw(inPart.renderer.get(), draw);
      }
    }
    ASSERT_EQ(whole.Pixels(), inPart.Pixels()) << "frame " << frame;
    shown = next;
  }
  // Most frames change a little and must have been drawn in part for the check to mean anything.
  EXPECT_GT(drawnInPart, 100);
}

// Glows pulsing over sprites that stay, with now and then a sprite moved, added or taken away or
// another backdrop: the areas drawn in part come back with the pulse, and those copied from what
// was kept must give the very pixels that composing them gives.
TEST(PlayInsideRemembered, GivesThePixelsOfTheWholeFrameDrawnAfresh) {
  SoftwareScreen whole;
  SoftwareScreen inPart;
  ASSERT_TRUE(whole.renderer && inPart.renderer) << SDL_GetError();
  std::mt19937 random(31415);
  const Textures wholeTextures = MakeTextures(whole.renderer.get(), random);
  random.seed(31415);
  const Textures partTextures = MakeTextures(inPart.renderer.get(), random);
  auto onPart = [&](std::vector<FrameDraw> draws) {
    for (FrameDraw& draw : draws) {
      for (std::size_t index = 0; index < wholeTextures.opaque.size(); ++index) {
        if (draw.texture == wholeTextures.opaque[index]) {
          draw.texture = partTextures.opaque[index];
        }
      }
      for (std::size_t index = 0; index < wholeTextures.blended.size(); ++index) {
        if (draw.texture == wholeTextures.blended[index]) {
          draw.texture = partTextures.blended[index];
        }
      }
    }
    return draws;
  };

  std::vector<FrameDraw> still{Draw(wholeTextures.opaque[0], 10, Screen, 255, true)};
  for (int count = 0; count < 10; ++count) {
    still.push_back(RandomSprite(wholeTextures, random));
  }
  const std::vector<SDL_Rect> glowPlaces = {{20, 20, 16, 16}, {100, 60, 16, 16}, {150, 5, 16, 16}};
  // The pulse: alpha 6 to 30 and back in steps of 2, every value twice at the turns.
  auto pulse = [](int frame) {
    const int phase = frame % 26;
    return static_cast<Uint8>(phase < 13 ? 6 + 2 * phase : 30 - 2 * (phase - 13));
  };
  auto frameAt = [&](int frame) {
    std::vector<FrameDraw> draws = still;
    for (std::size_t index = 0; index < glowPlaces.size(); ++index) {
      // Each glow under two of the sprites that stay, as a glow lies under its piece's body.
      const std::size_t at = 2 + 3 * index;
      draws.insert(draws.begin() + static_cast<std::ptrdiff_t>(at),
                   Draw(wholeTextures.blended[1], 101, glowPlaces[index], pulse(frame)));
    }
    return draws;
  };

  std::vector<FrameDraw> shown = frameAt(0);
  for (const FrameDraw& draw : onPart(shown)) {
    PlayDraw(inPart.renderer.get(), draw);
  }
  for (int frame = 1; frame < 200; ++frame) {
    if (frame % 40 == 0) {
      still = NextFrame(still, wholeTextures, random);
    }
    const std::vector<FrameDraw> next = frameAt(frame);
    for (const FrameDraw& draw : next) {
      PlayDraw(whole.renderer.get(), draw);
    }
    const std::vector<FrameDraw> partNext = onPart(next);
    const auto areas = ChangedAreas(onPart(shown), partNext, Screen);
    if (areas) {
      PlayInsideRemembered(inPart.renderer.get(), partNext, *areas);
    } else {
      for (const FrameDraw& draw : partNext) {
        PlayDraw(inPart.renderer.get(), draw);
      }
    }
    ASSERT_EQ(whole.Pixels(), inPart.Pixels()) << "frame " << frame;
    shown = next;
  }
  // The pulse's areas must have been kept (and so copied back on later turns) for the check to
  // mean anything.
  EXPECT_GT(KeptAreaCount(), glowPlaces.size());
  ForgetRememberedAreas();
  EXPECT_EQ(KeptAreaCount(), 0u);
}

}  // namespace
