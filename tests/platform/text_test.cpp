// text_test.cpp: fonts resolved by face name, sized at 96 dpi, measured and drawn.
#include <SDL_ttf.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>

#include "headless_platform_fixture.h"
#include "platform/common/text_render.h"
#include "platform/headless/headless.h"
#include "platform/platform.h"
#include "tests/support/drawn_box.h"
#include "tests/support/requirement.h"

namespace {

constexpr int TitleFont = 1;
constexpr int SmallFont = 2;

class TextTest : public HeadlessPlatformTest {
 protected:
  void SetUp() override {
    StartPlatform(400, 100);
    fontFile = ResolveFontFile("Times New Roman");
    REQUIRE_ON_MACHINE(!fontFile.empty() && std::filesystem::exists(fontFile),
                       "no font on this machine answers to \"Times New Roman\" (install "
                       "fonts-liberation)");
    LoadFont(TitleFont, "Times New Roman", 30);
    LoadFont(SmallFont, "Times New Roman", 10);
  }

  // Height of a line in the resolved font opened directly at a pixel size.
  std::int64_t DirectHeight(int pixels) {
    TTF_Font* font = TTF_OpenFont(fontFile.c_str(), pixels);
    int width = 0;
    int height = 0;
    TTF_SizeUTF8(font, "Ag", &width, &height);
    TTF_CloseFont(font);
    return height;
  }

  // Bounding box of the pixels of the framebuffer that are not black.
  static PixelBox InkBox() {
    const Image& image = headless::Framebuffer();
    return BoxDifferingFrom(image, 0, 0, image.height - 1).value_or(PixelBox{});
  }

  std::string fontFile;
};

}  // namespace

TEST(TextSizes, PointsBecomePixelsAtNinetySixDotsPerInch) {
  EXPECT_EQ(PointsToPixels(30), 40);
  EXPECT_EQ(PointsToPixels(10), 13);
}

TEST_F(TextTest, FontsOpenAtTheirPixelSize) {
  EXPECT_EQ(TextHeight(TitleFont, "Ag"), DirectHeight(40));
  EXPECT_EQ(TextHeight(SmallFont, "Ag"), DirectHeight(13));
}

TEST_F(TextTest, WidthsGrowWithTheText) {
  const std::int64_t shortWidth = TextWidth(TitleFont, "Reset");
  const std::int64_t longWidth = TextWidth(TitleFont, "Continue");
  EXPECT_GT(shortWidth, 0);
  EXPECT_GT(longWidth, shortWidth);
  EXPECT_LT(TextWidth(SmallFont, "Continue"), longWidth);
  EXPECT_EQ(TextWidth(TitleFont, ""), 0);
  EXPECT_EQ(TextWidth(7, "Continue"), 0) << "an absent font measures 0";
  EXPECT_EQ(TextHeight(7, "Continue"), 0);
}

TEST_F(TextTest, AFaceThatCannotOpenLeavesTheNumberAsItWas) {
  const std::int64_t before = TextWidth(TitleFont, "Continue");
  LoadFont(TitleFont, "Times New Roman", 0);
  EXPECT_EQ(TextWidth(TitleFont, "Continue"), before);
}

// Sizes are measured once per font and text; a font number loaded anew, and one loaded after it
// measured as absent, must measure in its new font.
TEST_F(TextTest, AFontLoadedAgainMeasuresInItsNewSize) {
  const std::int64_t large = TextWidth(TitleFont, "Continue");
  LoadFont(TitleFont, "Times New Roman", 10);
  EXPECT_EQ(TextWidth(TitleFont, "Continue"), TextWidth(SmallFont, "Continue"));
  EXPECT_LT(TextWidth(TitleFont, "Continue"), large);
  EXPECT_EQ(TextHeight(TitleFont, "Ag"), DirectHeight(13));
  EXPECT_EQ(TextWidth(7, "Continue"), 0);
  LoadFont(7, "Times New Roman", 30);
  EXPECT_EQ(TextWidth(7, "Continue"), large);
}

// The font configuration is released after each lookup; a face name not seen before must find its
// file again, here the same file under its own family name.
TEST_F(TextTest, AFaceNamedAfterTheConfigurationWasReleasedStillResolves) {
  LoadFont(7, "Liberation Serif", 30);
  EXPECT_EQ(TextWidth(7, "Continue"), TextWidth(TitleFont, "Continue"));
  EXPECT_EQ(ResolveFontFile("Liberation Serif"), fontFile);
}

TEST_F(TextTest, TextIsDrawnInsideItsBoxOnScreenAndOnCanvas) {
  const std::int64_t width = TextWidth(TitleFont, "Continue");
  const std::int64_t height = TextHeight(TitleFont, "Continue");
  for (const bool composing : {false, true}) {
    ClearScreen({0, 0, 0});
    if (composing) {
      BeginComposition(100);
    }
    DrawText(TitleFont, 30, 20, "Continue", {255, 255, 255});
    DrawText(7, 0, 0, "absent font", {255, 255, 255});
    if (composing) {
      CaptureComposition();
      DrawSpriteOpaque(100, 0, 0);
    }
    const auto box = InkBox();
    EXPECT_GE(box.left, 30) << "composing " << composing;
    EXPECT_GE(box.top, 20);
    EXPECT_LT(box.right, 30 + width);
    EXPECT_LT(box.bottom, 20 + height);
    EXPECT_GT(box.right - box.left, width / 2) << "the ink spans most of the measured width";
    // Glyph stems are fully covered somewhere: the colour itself appears.
    const std::vector<std::uint32_t>& pixels = headless::Framebuffer().pixels;
    EXPECT_NE(std::find(pixels.begin(), pixels.end(), 0xFFFFFFFFu), pixels.end());
  }
}
