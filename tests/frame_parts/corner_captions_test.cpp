// The corner captions land at their places on large, reference and small displays.
#include "frame_parts/corner_captions.h"

#include <gtest/gtest.h>

#include <optional>
#include <ostream>

#include "frame_parts/asset_catalogue.h"
#include "frame_parts/caption_boxes.h"
#include "frame_parts/screen_layout.h"
#include "model/level_files.h"
#include "platform/headless/headless.h"
#include "platform/platform.h"
#include "tests/support/drawn_box.h"
#include "tests/support/requirement.h"

namespace {

constexpr int CanvasSprite = 900;
constexpr Rgb Backdrop{40, 90, 140};
constexpr std::uint32_t BackdropColour = 0x285A8C;

// Where each caption's face is drawn, worked out by hand from the display's centred 1920 x 1080
// area (its offsets clamped at 0): the level caption 20 pixels right of the area's left edge and 16
// below its top, with a 2 pixel shadow; the version caption 21 pixels right of the left edge and 31
// above the area's bottom edge, with a 1 pixel shadow.
struct CaptionCase {
  std::int64_t width;
  std::int64_t height;
  std::int64_t levelX;
  std::int64_t levelY;
  std::int64_t versionX;
  std::int64_t versionY;
};

void PrintTo(const CaptionCase& c, std::ostream* out) {
  *out << c.width << "x" << c.height;
}

std::optional<PixelBox> DrawnBox(std::int64_t top, std::int64_t bottom) {
  return BoxDifferingFrom(headless::Framebuffer(), BackdropColour, top, bottom);
}

// Composes on a coloured canvas, then shows the capture on the headless screen.
template <typename Draw>
void ComposeAndShow(Draw draw) {
  BeginComposition(CanvasSprite);
  ClearScreen(Backdrop);
  draw();
  CaptureComposition();
  DrawSpriteOpaque(CanvasSprite, 0, 0);
}

class CornerCaptionsTest : public testing::TestWithParam<CaptionCase> {
 protected:
  // Closes the fonts the captions were drawn in.
  void TearDown() override { headless::Reset(); }

  // A fresh screen of the case's size with both caption fonts loaded.
  static void LoadCaptionFonts(const CaptionCase& c) {
    headless::Reset();
    headless::SetScreenSize(c.width, c.height);
    LoadFont(FontId::Large, FontFace, LargeFontPoints);
    LoadFont(FontId::Small, FontFace, SmallFontPoints);
  }
};

TEST_P(CornerCaptionsTest, CaptionsSitAtTheirCornerOffsetsWithTheirShadows) {
  const CaptionCase& c = GetParam();
  LoadCaptionFonts(c);
  REQUIRE_ON_MACHINE(TextWidth(FontId::Large, "3 / 12") != 0,
                     "no font answers to the face name (install fonts-liberation)");
  ComputeScreenLayout(c.width, c.height);
  LevelProgress = 3;
  LevelCount = 12;

  // The same texts drawn alone at (0, 0) give the glyphs' own extent.
  ComposeAndShow([] { DrawText(FontId::Large, 0, 0, "3 / 12", Rgb{255, 255, 255}); });
  const std::optional<PixelBox> levelAlone = DrawnBox(0, c.height - 1);
  ComposeAndShow([] { DrawText(FontId::Small, 0, 0, VersionCaption(), Rgb{160, 160, 160}); });
  const std::optional<PixelBox> versionAlone = DrawnBox(0, c.height - 1);
  ASSERT_TRUE(levelAlone && versionAlone);

  // Each caption is its face plus a shadow one (version) or two (level) pixels right and down.
  ComposeAndShow([] { DrawCornerCaptions(LevelProgress, LevelCount); });
  EXPECT_EQ(DrawnBox(0, c.height / 2), Moved(*levelAlone, c.levelX, c.levelY, 2));
  EXPECT_EQ(DrawnBox(c.height / 2, c.height - 1), Moved(*versionAlone, c.versionX, c.versionY, 1));
}

// The boxes the board keeps clear of hold what the captions draw, with the widest level caption
// the game shows (every digit is as wide as any other) and the version caption.
TEST_P(CornerCaptionsTest, CaptionsStayInsideTheBoxesThePiecesKeepClearOf) {
  const CaptionCase& c = GetParam();
  LoadCaptionFonts(c);
  REQUIRE_ON_MACHINE(TextWidth(FontId::Large, "3 / 12") != 0,
                     "no font answers to the face name (install fonts-liberation)");
  EXPECT_LE(TextWidth(FontId::Large, "999 / 999"), LevelCaptionTextWidth);
  EXPECT_LE(TextHeight(FontId::Large, "999 / 999"), LevelCaptionTextHeight);
  EXPECT_LE(TextWidth(FontId::Small, VersionCaption()), VersionCaptionTextWidth);
  EXPECT_LE(TextHeight(FontId::Small, VersionCaption()), VersionCaptionTextHeight);
  ComputeScreenLayout(c.width, c.height);
  LevelProgress = 999;
  LevelCount = 999;

  ComposeAndShow([] { DrawCornerCaptions(LevelProgress, LevelCount); });
  const std::optional<PixelBox> level = DrawnBox(0, c.height / 2);
  const std::optional<PixelBox> version = DrawnBox(c.height / 2, c.height - 1);
  ASSERT_TRUE(level && version);
  const PixelBox levelRoom = LevelCaptionBox(c.width, c.height);
  const PixelBox versionRoom = VersionCaptionBox(c.width, c.height);
  for (const auto& [drawn, room] :
       {std::pair{*level, levelRoom}, std::pair{*version, versionRoom}}) {
    EXPECT_GE(drawn.left, room.left) << drawn;
    EXPECT_GE(drawn.top, room.top) << drawn;
    EXPECT_LE(drawn.right, room.right) << drawn;
    EXPECT_LE(drawn.bottom, room.bottom) << drawn;
  }
}

INSTANTIATE_TEST_SUITE_P(Displays, CornerCaptionsTest,
                         testing::Values(CaptionCase{1920, 1080, 20, 16, 21, 1049},
                                         CaptionCase{2560, 1440, 340, 196, 341, 1229},
                                         CaptionCase{1366, 768, 20, 16, 21, 737},
                                         CaptionCase{1280, 720, 20, 16, 21, 689}));

TEST(CornerCaptionsText, CaptionsNameTheVersionAndTheLevelOutOfTheCount) {
  EXPECT_EQ(LevelCaption(-4, 0), "-4 / 0");
  EXPECT_EQ(VersionCaption().rfind("Quorvane ", 0), 0u);
  EXPECT_GT(VersionCaption().size(), std::string("Quorvane ").size());
}

}  // namespace
