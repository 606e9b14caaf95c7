// Where the logo sits on the title and the ending, and where the ending message and its shadow are
// drawn: literal pixels, worked out by hand for each display.
#include <gtest/gtest.h>

#include <optional>
#include <ostream>

#include "frame_parts/asset_catalogue.h"
#include "frame_parts/screen_layout.h"
#include "model/level_files.h"
#include "platform/headless/headless.h"
#include "platform/platform.h"
#include "screens/ending_screen.h"
#include "screens/title_screen.h"
#include "tests/support/drawn_box.h"
#include "tests/support/game_folder.h"
#include "tests/support/requirement.h"

namespace {

// A logo of odd size in one colour, 201 x 101 pixels, so that a rounded half width would show.
constexpr std::int64_t LogoWidth = 201;
constexpr std::int64_t LogoHeight = 101;
constexpr std::uint32_t LogoColour = 0xC87828;
// The title picture in one colour, so that the message's black shadow shows against it.
constexpr std::uint32_t PictureColour = 0x285A8C;
constexpr std::uint32_t White = 0xFFFFFF;

struct Display {
  std::int64_t width;
  std::int64_t height;
};

void PrintTo(const Display& display, std::ostream* out) {
  *out << display.width << "x" << display.height;
}

// The logo sprite and an empty screen of the display's size in a fresh game folder.
class ScreenPlaces {
 protected:
  // Closes the font and drops the sprites the screens were drawn with.
  ~ScreenPlaces() { headless::Reset(); }

  void ShowOn(Display display) {
    headless::Reset();
    headless::SetScreenSize(display.width, display.height);
    ComputeScreenLayout(display.width, display.height);
    WriteBmp(LogoPath, SolidImage(LogoWidth, LogoHeight, 0xFF000000u | LogoColour));
    LoadSprite(SpriteId::Logo, LogoPath);
  }

  TemporaryGameFolder folder_;
};

// The logo: x = width / 2 - 201 / 2 (100, truncated), y = height / 2 - 101 - 50.
struct LogoCase {
  Display display;
  PixelBox logo;
};

void PrintTo(const LogoCase& c, std::ostream* out) {
  PrintTo(c.display, out);
}

class TitleLogoTest : public ScreenPlaces, public testing::TestWithParam<LogoCase> {};

TEST_P(TitleLogoTest, LogoIsCentredWithItsBottomEdgeFiftyPixelsAboveTheMiddle) {
  ShowOn(GetParam().display);
  headless::PressEscape();
  ASSERT_EQ(RunTitleScreen(), TitleChoice::Escape);
  ASSERT_EQ(headless::FramesPresented(), 1);
  EXPECT_EQ(BoxOfColour(headless::Framebuffer(), LogoColour, 0, GetParam().display.height),
            GetParam().logo);
}

INSTANTIATE_TEST_SUITE_P(Displays, TitleLogoTest,
                         testing::Values(LogoCase{{1920, 1080}, {860, 389, 1060, 489}},
                                         LogoCase{{1366, 768}, {583, 233, 783, 333}},
                                         LogoCase{{2560, 1440}, {1180, 569, 1380, 669}}));

// The message "Congratulations, you have formed all 3 puzzles" is 758 pixels wide in the game's
// face, so half is 379: the white face is drawn at (width / 2 - 379, height / 2 - 20) and the black
// shadow 2 pixels right and below it.
struct EndingCase {
  Display display;
  PixelBox logo;
  std::int64_t faceX;
  std::int64_t faceY;
};

void PrintTo(const EndingCase& c, std::ostream* out) {
  PrintTo(c.display, out);
}

class EndingPlacesTest : public ScreenPlaces, public testing::TestWithParam<EndingCase> {};

TEST_P(EndingPlacesTest, MessageFaceAndShadowAndLogoLandOnTheirPixels) {
  const EndingCase& c = GetParam();
  ShowOn(c.display);
  LoadFont(FontId::Large, FontFace, LargeFontPoints);
  const std::string message = EndingMessage(3);
  REQUIRE_ON_MACHINE(TextWidth(FontId::Large, message) != 0,
                     "no font answers to the face name (install fonts-liberation)");
  ASSERT_EQ(TextWidth(FontId::Large, message), 758) << "the places below are worked for this width";
  // The picture covers these displays, so the screen is never cleared to black.
  WriteBmp(TitlePicturePath, SolidImage(1920, 1080, 0xFF000000u | PictureColour));
  LevelCount = 3;

  // The glyphs' own extent: the message alone at (0, 0), the face alone in pure white.
  ClearScreen({0x28, 0x5A, 0x8C});
  DrawText(FontId::Large, 0, 0, message, {255, 255, 255});
  const std::optional<PixelBox> inked =
      BoxDifferingFrom(headless::Framebuffer(), PictureColour, 0, 100);
  const std::optional<PixelBox> pureWhite = BoxOfColour(headless::Framebuffer(), White, 0, 100);
  ASSERT_TRUE(inked && pureWhite);

  // The first frame is kept; the second clicks "= EXIT =" to leave.
  std::optional<Image> firstFrame;
  headless::SetFrameObserver([&firstFrame](const Image& frame, std::int64_t number) {
    if (number == 1) {
      firstFrame = frame;
    }
  });
  const std::int64_t middle = c.display.height / 2;
  headless::Hover(0, 0);
  headless::Hold(c.display.width / 2, middle + 110 + TextHeight(FontId::Large, "= EXIT =") / 2);
  RunEndingScreen();
  ASSERT_TRUE(firstFrame);

  // Between the logo's bottom (middle - 51) and the exit entry's top (middle + 110).
  const std::int64_t top = middle - 45;
  const std::int64_t bottom = middle + 100;
  EXPECT_EQ(BoxDifferingFrom(*firstFrame, PictureColour, top, bottom),
            Moved(*inked, c.faceX, c.faceY, 2))
      << "face and shadow together";
  EXPECT_EQ(BoxOfColour(*firstFrame, White, top, bottom), Moved(*pureWhite, c.faceX, c.faceY))
      << "the face";
  EXPECT_EQ(BoxOfColour(*firstFrame, LogoColour, 0, c.display.height), c.logo);
}

INSTANTIATE_TEST_SUITE_P(Displays, EndingPlacesTest,
                         testing::Values(EndingCase{{1920, 1080}, {860, 389, 1060, 489}, 581, 520},
                                         EndingCase{{1366, 768}, {583, 233, 783, 333}, 304, 364}));

}  // namespace
