// partial_present_test.cpp: the SDL backend's frames on SDL's software renderer, with no display:
// skipped while they repeat the screen, drawn in part where they differ, and drawn whole whenever
// the screen may not hold the last frame; what reaches the screen is the whole frame's pixels.
#include "platform/sdl/speedups/partial_present.h"

#include <gtest/gtest.h>

#include <memory>
#include <random>
#include <vector>

#include "noisy_texture.h"
#include "platform/sdl/sdl_context.h"

namespace {

constexpr int Width = 160;
constexpr int Height = 100;

// The backend's renderer is SDL's software renderer on a surface standing in for the window's.
class FrameRecordTest : public testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(surface && renderer) << SDL_GetError();
    std::mt19937 random(31);
    backdrop = NoisyTexture(renderer.get(), SDL_PIXELFORMAT_RGB888, Width, Height, random);
    sprite = NoisyTexture(renderer.get(), SDL_PIXELFORMAT_ARGB8888, 20, 12, random);
    GameRenderer = renderer.get();
    OpenedScreenWidth = Width;
    OpenedScreenHeight = Height;
    ForgetFrames();
    DrawFramesInPart(true);
  }

  void TearDown() override {
    ForgetFrames();
    DrawFramesInPart(false);
    GameRenderer = nullptr;
  }

  FrameDraw Backdrop() const {
    FrameDraw draw;
    draw.texture = backdrop;
    draw.serial = 1;
    draw.target = {0, 0, Width, Height};
    return draw;
  }

  FrameDraw Sprite(int x, int y, Uint8 alpha) const {
    FrameDraw draw;
    draw.texture = sprite;
    draw.serial = 2;
    draw.target = {x, y, 20, 12};
    draw.alpha = alpha;
    draw.opaque = false;
    return draw;
  }

  // The play screen's shape: the backdrop, then sprites.
  std::vector<FrameDraw> Frame(int glowAlpha, int pointerX) const {
    return {Backdrop(), Sprite(10, 10, 255), Sprite(15, 14, static_cast<Uint8>(glowAlpha)),
            Sprite(100, 60, 255), Sprite(pointerX, 80, 255)};
  }

  static void Record(const std::vector<FrameDraw>& draws) {
    for (const FrameDraw& draw : draws) {
      RecordDraw(draw);
    }
  }

  std::vector<Uint32> ScreenPixels() {
    SDL_RenderFlush(renderer.get());
    std::vector<Uint32> pixels;
    for (int y = 0; y < Height; ++y) {
      const auto* row =
          reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(surface->pixels) +
                                          static_cast<std::ptrdiff_t>(y) * surface->pitch);
      for (int x = 0; x < Width; ++x) {
        pixels.push_back(row[x] & 0xFFFFFFu);
      }
    }
    return pixels;
  }

  // The screen holds the frame's pixels: the same as the frame drawn whole over it.
  void ExpectScreenShows(const std::vector<FrameDraw>& draws) {
    const std::vector<Uint32> shown = ScreenPixels();
    for (const FrameDraw& draw : draws) {
      PlayDraw(renderer.get(), draw);
    }
    EXPECT_EQ(shown, ScreenPixels());
  }

  std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)> surface{
      SDL_CreateRGBSurfaceWithFormat(0, Width, Height, 32, SDL_PIXELFORMAT_RGB888),
      SDL_FreeSurface};
  std::unique_ptr<SDL_Renderer, decltype(&SDL_DestroyRenderer)> renderer{
      SDL_CreateSoftwareRenderer(surface.get()), SDL_DestroyRenderer};
  SDL_Texture* backdrop = nullptr;
  SDL_Texture* sprite = nullptr;
};

TEST_F(FrameRecordTest, DrawsAChangedFrameOnlyWhereItChanged) {
  Record(Frame(20, 130));
  EXPECT_EQ(FinishFrame(), FrameOutcome::DrawnWhole);
  ExpectScreenShows(Frame(20, 130));

  Record(Frame(20, 130));
  EXPECT_EQ(FinishFrame(), FrameOutcome::Repeated);

  Record(Frame(22, 130));
  ASSERT_EQ(FinishFrame(), FrameOutcome::DrawnInAreas);
  ASSERT_EQ(ChangedAreasOfFrame().size(), 1u);
  const SDL_Rect glow{15, 14, 20, 12};
  EXPECT_TRUE(SDL_RectEquals(&ChangedAreasOfFrame().front(), &glow));
  ExpectScreenShows(Frame(22, 130));

  // The pointer moves partly off the screen as the glow brightens again: its old and new places
  // make one area.
  Record(Frame(24, 145));
  ASSERT_EQ(FinishFrame(), FrameOutcome::DrawnInAreas);
  EXPECT_EQ(ChangedAreasOfFrame().size(), 2u);
  ExpectScreenShows(Frame(24, 145));
}

TEST_F(FrameRecordTest, DrawsWholeWhenTheScreenMayNotHoldTheLastFrame) {
  Record(Frame(20, 130));
  FinishFrame();

  // Asked before the frame (the window was uncovered): even a repeat is drawn whole.
  RedrawNextFrame();
  Record(Frame(20, 130));
  EXPECT_EQ(FinishFrame(), FrameOutcome::DrawnWhole);
  ExpectScreenShows(Frame(20, 130));

  // Asked half-way through the frame, as the frame's input read finds a window event.
  const std::vector<FrameDraw> next = Frame(22, 130);
  RecordDraw(next.front());
  RedrawNextFrame();
  Record({next.begin() + 1, next.end()});
  EXPECT_EQ(FinishFrame(), FrameOutcome::DrawnWhole);
  ExpectScreenShows(next);

  // A texture about to change has its held-back draws played first: the frame then goes on
  // straight onto the screen, which no longer holds the last frame.
  const std::vector<FrameDraw> after = Frame(24, 130);
  Record({after.begin(), after.begin() + 3});
  DrawHeldBack();
  Record({after.begin() + 3, after.end()});
  EXPECT_EQ(FinishFrame(), FrameOutcome::DrawnWhole);
  ExpectScreenShows(after);

  // Another backdrop: nothing below the sprites is known to be on screen.
  std::vector<FrameDraw> newLevel = Frame(24, 130);
  newLevel.front().serial = 3;
  Record(newLevel);
  EXPECT_EQ(FinishFrame(), FrameOutcome::DrawnWhole);
}

TEST_F(FrameRecordTest, DrawsWholeWhereTheScreenKeepsNothing) {
  DrawFramesInPart(false);
  Record(Frame(20, 130));
  FinishFrame();
  Record(Frame(22, 130));
  EXPECT_EQ(FinishFrame(), FrameOutcome::DrawnWhole);
  ExpectScreenShows(Frame(22, 130));
}

}  // namespace
