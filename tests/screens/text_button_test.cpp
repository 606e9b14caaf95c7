// A menu entry on the headless screen: its place, its shadow, its hover box and its colours.
#include "screens/text_button.h"

#include <gtest/gtest.h>

#include "frame_parts/asset_catalogue.h"
#include "frame_parts/input_sample.h"
#include "frame_parts/screen_layout.h"
#include "platform/headless/headless.h"
#include "platform/platform.h"
#include "tests/support/requirement.h"

namespace {

// Draws one menu entry into the in-memory framebuffer and checks its clicks, colours and pixel
// positions. SetUp resets the headless platform, sets a 1920 x 1080 layout and loads the large
// font before it measures the label, so expected edges follow the font in use. PressAt clears the
// screen, sets the global FrameInput and calls TextButton, so the frame then holds that single
// draw. Background differs from white, black and Hover, which lets the tests tell them apart by
// exact comparison.
constexpr Rgb Background{40, 90, 140};
constexpr Rgb Hover{0, 255, 0};
constexpr std::int64_t Top = 600;

class TextButtonEntryTest : public testing::Test {
 protected:
  void SetUp() override {
    headless::Reset();
    ComputeScreenLayout(1920, 1080);
    LoadFont(FontId::Large, FontFace, LargeFontPoints);
    width_ = TextWidth(FontId::Large, "Continue");
    height_ = TextHeight(FontId::Large, "Continue");
    // The macro returns from the function it stands in. Here in SetUp, a skip or failure also
    // keeps the test body from running.
    REQUIRE_ON_MACHINE(width_ != 0, "no font answers to the face name (install fonts-liberation)");
    // Halves round to even, so with an odd width 960 + half_ is not the label's right edge: width
    // 101 gives half 50 and edges 910 and 1011, not 1010.
    half_ = RoundedHalfWidth(width_);
  }
  // Closes the font the entry was drawn in.
  void TearDown() override { headless::Reset(); }

  // Draws the entry on a plain screen with the pointer at (x, y) and the button held.
  bool PressAt(std::int64_t x, std::int64_t y) {
    ClearScreen(Background);
    FrameInput = {x, y, true};
    return TextButton("Continue", Top, Hover);
  }

  // Counts exact matches over the whole frame; a blended shade counts for neither colour.
  static int PixelsOf(Rgb colour) {
    int count = 0;
    const Image& frame = headless::Framebuffer();
    for (std::int64_t y = 0; y < frame.height; ++y) {
      for (std::int64_t x = 0; x < frame.width; ++x) {
        const Rgb pixel = headless::PixelAt(x, y);
        count +=
            pixel.red == colour.red && pixel.green == colour.green && pixel.blue == colour.blue;
      }
    }
    return count;
  }

  std::int64_t width_ = 0;
  std::int64_t height_ = 0;
  std::int64_t half_ = 0;
};

// Both axes use strict bounds. With half_ 80, x = 880 and x = 1040 miss, while 881 and 1039 hit.
TEST_F(TextButtonEntryTest, HoverBoxLeavesOutTheOuterRowAndColumnOnEachSide) {
  const std::int64_t middle = 960;
  const std::int64_t insideY = Top + height_ / 2;
  const struct {
    std::int64_t x;
    std::int64_t y;
    bool clicked;
  } cases[] = {
      {middle - half_, insideY, false},
      {middle - half_ + 1, insideY, true},
      {middle + half_ - 1, insideY, true},
      {middle + half_, insideY, false},
      {middle, Top, false},
      {middle, Top + 1, true},
      {middle, Top + height_ - 1, true},
      {middle, Top + height_, false},
      {-1, -1, false},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(PressAt(c.x, c.y), c.clicked) << "pointer at " << c.x << ", " << c.y;
  }
}

TEST_F(TextButtonEntryTest, HoveredEntryTakesItsHoverColourAndAClickNeedsTheButton) {
  EXPECT_TRUE(PressAt(960, Top + height_ / 2));
  EXPECT_GT(PixelsOf(Hover), 0);
  EXPECT_EQ(PixelsOf({255, 255, 255}), 0);

  // PressAt always holds the button, so the released case is drawn by hand.
  ClearScreen(Background);
  FrameInput = {960, Top + height_ / 2, false};
  EXPECT_FALSE(TextButton("Continue", Top, Hover)) << "hovered without the button";

  EXPECT_FALSE(PressAt(10, 10));
  EXPECT_EQ(PixelsOf(Hover), 0);
  EXPECT_GT(PixelsOf({255, 255, 255}), 0);
}

TEST_F(TextButtonEntryTest, LabelIsCentredWithItsShadowTwoPixelsRightAndDown) {
  PressAt(10, 10);
  std::int64_t left = INT64_MAX;
  std::int64_t right = INT64_MIN;
  std::int64_t whiteLeft = INT64_MAX;
  std::int64_t blackRight = INT64_MIN;
  // The ten spare rows on each side take in the shadow, which hangs below the measured height.
  for (std::int64_t y = Top - 10; y < Top + height_ + 10; ++y) {
    for (std::int64_t x = 0; x < 1920; ++x) {
      const Rgb pixel = headless::PixelAt(x, y);
      if (pixel.red != Background.red || pixel.green != Background.green ||
          pixel.blue != Background.blue) {
        left = std::min(left, x);
        right = std::max(right, x);
      }
      if (pixel.red == 255 && pixel.green == 255 && pixel.blue == 255) {
        whiteLeft = std::min(whiteLeft, x);
      }
      if (pixel.red == 0 && pixel.green == 0 && pixel.blue == 0) {
        blackRight = std::max(blackRight, x);
      }
    }
  }
  // The label starts at 960 - half; its glyphs keep within the measured width, and the shadow
  // reaches two pixels further right.
  EXPECT_GE(left, 960 - half_);
  EXPECT_LE(right, 960 - half_ + width_ + 2);
  EXPECT_LT(whiteLeft, blackRight);
  // Black must come within three pixels of the rightmost drawn pixel, so the shadow and not the
  // label ends the entry on the right.
  EXPECT_GT(blackRight, right - 4);
}

}  // namespace
