// compositions_and_sprites_test.cpp: the sprite store and where drawing goes, composing or not.
#include <gtest/gtest.h>

#include <functional>
#include <utility>

#include "headless_platform_fixture.h"
#include "platform/headless/headless.h"
#include "platform/platform.h"
#include "test_files.h"

namespace {

constexpr Rgb Red{200, 0, 0};
constexpr Rgb Black{0, 0, 0};
constexpr Rgb ScreenFill{22, 22, 22};

bool Same(Rgb a, Rgb b) {
  return a.red == b.red && a.green == b.green && a.blue == b.blue;
}

class CompositionTest : public HeadlessPlatformTest {
 protected:
  void SetUp() override {
    StartPlatform(40, 30);
    // A 2 x 2 sprite: black (transparent) at the top left, red elsewhere.
    WriteBytes(folder.File("dot.bmp"), MakeBmp24(2, 2, {Black, Red, Red, Red}));
    LoadSprite(1, folder.File("dot.bmp"));
  }
  TemporaryFolder folder;
};

}  // namespace

TEST_F(CompositionTest, LoadedSpritesMeasureAndReplace) {
  EXPECT_EQ(SpriteWidth(1), 2);
  EXPECT_EQ(SpriteHeight(1), 2);
  WriteBytes(folder.File("wide.bmp"), MakeBmp24(5, 1, std::vector<Rgb>(5, Red)));
  LoadSprite(1, folder.File("wide.bmp"));
  EXPECT_EQ(SpriteWidth(1), 5);
  // An unreadable file leaves the number as it was.
  LoadSprite(1, folder.File("absent.bmp"));
  WriteBytes(folder.File("broken.bmp"), {'B', 'M', 1, 2, 3});
  LoadSprite(1, folder.File("broken.bmp"));
  EXPECT_EQ(SpriteWidth(1), 5);
  FreeSprite(1);
  EXPECT_EQ(SpriteWidth(1), 0);
  EXPECT_EQ(SpriteHeight(1), 0);
  EXPECT_EQ(SpriteWidth(77), 0);
}

TEST_F(CompositionTest, BackslashPathsLoad) {
  std::filesystem::create_directory(folder.Path() / "images");
  WriteBytes(folder.File("images/dot.bmp"), MakeBmp24(3, 1, std::vector<Rgb>(3, Red)));
  LoadSprite(2, folder.Path().string() + "\\images\\dot.bmp");
  EXPECT_EQ(SpriteWidth(2), 3);
}

TEST_F(CompositionTest, FrameDrawingGoesToTheScreen) {
  ClearScreen(ScreenFill);
  DrawSpriteOpaque(1, 10, 10);
  DrawSpriteBlended(1, 20, 10, 255);
  DrawSpriteOpaque(99, 0, 0);  // absent: nothing
  EXPECT_TRUE(Same(headless::PixelAt(0, 0), ScreenFill));
  EXPECT_TRUE(Same(headless::PixelAt(10, 10), Black));  // opaque keeps black
  EXPECT_TRUE(Same(headless::PixelAt(11, 11), Red));
  EXPECT_TRUE(Same(headless::PixelAt(20, 10), ScreenFill));  // blended leaves it out
  EXPECT_TRUE(Same(headless::PixelAt(21, 10), Red));
  // Lines and discs belong to compositions only.
  DrawLine(0, 5, 39, 5, Red, 255);
  DrawDisc(5, 20, 2, Red);
  EXPECT_TRUE(Same(headless::PixelAt(3, 5), ScreenFill));
  EXPECT_TRUE(Same(headless::PixelAt(5, 20), ScreenFill));
}

TEST_F(CompositionTest, CompositionDrawsOnACanvasAndCapturesIt) {
  ClearScreen(ScreenFill);
  BeginComposition(100);
  ClearScreen({1, 2, 3});
  DrawLine(0, 0, 39, 0, {111, 111, 111}, 41);
  DrawDisc(20, 20, 2, {255, 255, 255});
  DrawSpriteOpaque(1, 30, 20);
  DrawLine(0, 29, 39, 29, Black, 255);
  EXPECT_TRUE(Same(headless::PixelAt(5, 5), ScreenFill)) << "the screen is left alone";
  CaptureComposition();

  EXPECT_EQ(SpriteWidth(100), 40);
  EXPECT_EQ(SpriteHeight(100), 30);
  DrawSpriteBlended(100, 0, 0, 255);
  EXPECT_TRUE(Same(headless::PixelAt(5, 5), {1, 2, 3}));
  // (1 * 214 + 111 * 41) / 255 = 18, (2 * 214 + 4551) / 255 = 19, (3 * 214 + 4551) / 255 = 20
  EXPECT_TRUE(Same(headless::PixelAt(5, 0), {18, 19, 20}));
  EXPECT_TRUE(Same(headless::PixelAt(20, 18), {255, 255, 255}));
  EXPECT_TRUE(Same(headless::PixelAt(31, 21), Red));
  // Black in the capture is transparent: the screen shows through where the black line was.
  EXPECT_TRUE(Same(headless::PixelAt(7, 29), ScreenFill));
  EXPECT_TRUE(Same(headless::PixelAt(30, 20), ScreenFill));

  // After the capture, drawing goes to the screen again.
  DrawSpriteOpaque(100, 0, 0);
  EXPECT_TRUE(Same(headless::PixelAt(7, 29), Black));
  DrawLine(0, 10, 39, 10, Red, 255);
  EXPECT_TRUE(Same(headless::PixelAt(7, 10), {1, 2, 3}));
}

// The canvas is reused from one composition to the next, and beginning again part-way starts
// over: whatever came before, a composition starts all black, which the capture keys transparent.
TEST_F(CompositionTest, EveryCompositionStartsBlack) {
  const auto leftBehind = [] { ClearScreen(Red); };
  const std::pair<const char*, std::function<void()>> compositions[] = {
      {"nothing drawn", [] {}},
      {"only a line drawn",
       [] {
         DrawLine(0, 10, 39, 10, {111, 111, 111}, 255);
       }},
      {"begun again after a clear",
       [&] {
         leftBehind();
         BeginComposition(100);
       }},
  };
  for (const auto& [name, draw] : compositions) {
    BeginComposition(100);
    leftBehind();
    CaptureComposition();  // leaves red on the canvas
    BeginComposition(100);
    draw();
    CaptureComposition();
    ClearScreen(ScreenFill);
    DrawSpriteBlended(100, 0, 0, 255);
    EXPECT_TRUE(Same(headless::PixelAt(5, 5), ScreenFill)) << name;
    EXPECT_TRUE(Same(headless::PixelAt(39, 29), ScreenFill)) << name;
  }
}

TEST_F(CompositionTest, CaptureWithoutCompositionChangesNothing) {
  CaptureComposition();
  EXPECT_EQ(SpriteWidth(1), 2);
}
