// The corner captions land at their places on large, reference and small displays.
#include "frame/corner_captions.h"

#include <gtest/gtest.h>

#include <optional>

#include "frame/asset_catalogue.h"
#include "frame/screen_layout.h"
#include "model/level_files.h"
#include "platform/headless/headless.h"
#include "platform/platform.h"
#include "tests/support/requirement.h"

namespace {

// Checks caption positions by comparing boxes of drawn pixels instead of whole pictures. Each text
// is first drawn alone at (0, 0), then DrawCornerCaptions draws both captions, whose boxes must
// equal the first ones shifted by the layout offsets and enlarged by the shadow. ComposeAndShow
// brings each drawing to the headless framebuffer, where DrawnBox counts a pixel as drawn if it
// differs from Backdrop. Screen size, fonts, layout and level numbers are shared global state, so
// the test sets them before it draws the captions.
constexpr int CanvasSprite = 900;
constexpr Rgb Backdrop{40, 90, 140};

// The edges are inclusive pixel positions. The box starts inside out, so the first pixel merged by
// min and max sets all four edges.
struct Box {
  std::int64_t left = INT64_MAX;
  std::int64_t top = INT64_MAX;
  std::int64_t right = INT64_MIN;
  std::int64_t bottom = INT64_MIN;

  bool operator==(const Box&) const = default;
  // Only the right and bottom edges take grow, as a shadow extends the face that way: (0, 0)-(9,
  // 9) moved by 20, 16 with grow 2 becomes (20, 16)-(31, 27).
  Box Moved(std::int64_t dx, std::int64_t dy, std::int64_t grow) const {
    return {left + dx, top + dy, right + dx + grow, bottom + dy + grow};
  }
};

std::ostream& operator<<(std::ostream& out, const Box& box) {
  return out << "(" << box.left << ", " << box.top << ")-(" << box.right << ", " << box.bottom
             << ")";
}

// Bounding box of the framebuffer pixels in rows top..bottom that differ from the backdrop colour.
std::optional<Box> DrawnBox(std::int64_t top, std::int64_t bottom) {
  const Image& frame = headless::Framebuffer();
  Box box;
  bool found = false;
  for (std::int64_t y = top; y <= bottom && y < frame.height; ++y) {
    for (std::int64_t x = 0; x < frame.width; ++x) {
      const Rgb pixel = headless::PixelAt(x, y);
      if (pixel.red != Backdrop.red || pixel.green != Backdrop.green ||
          pixel.blue != Backdrop.blue) {
        found = true;
        box = {std::min(box.left, x), std::min(box.top, y), std::max(box.right, x),
               std::max(box.bottom, y)};
      }
    }
  }
  // Nothing drawn must not come back as the inside-out starting box, which Moved would shift as if
  // it were real.
  return found ? std::optional<Box>(box) : std::nullopt;
}

// Composes on a coloured canvas, then shows the capture on the headless screen.
template <typename Draw>
void ComposeAndShow(Draw draw) {
  BeginComposition();
  ClearScreen(Backdrop);
  draw();
  CaptureComposition(CanvasSprite);
  DrawSpriteOpaque(CanvasSprite, 0, 0);
}

class CornerCaptionsTest : public testing::TestWithParam<std::pair<std::int64_t, std::int64_t>> {};

TEST_P(CornerCaptionsTest, CaptionsSitAtTheirCornerOffsetsWithTheirShadows) {
  const auto [width, height] = GetParam();
  headless::Reset();
  headless::SetScreenSize(width, height);
  LoadFont(FontId::Large, FontFace, LargeFontPoints);
  LoadFont(FontId::Small, FontFace, SmallFontPoints);
  // Has to follow LoadFont: a zero width means no usable font, and there would be no glyphs to
  // measure.
  REQUIRE_ON_MACHINE(TextWidth(FontId::Large, "3 / 12") != 0,
                     "no font answers to the face name (install fonts-liberation)");
  ComputeScreenLayout(width, height);
  LevelProgress = 3;
  LevelCount = 12;

  // The same texts drawn alone at (0, 0) give the glyphs' own extent.
  ComposeAndShow([] { DrawText(FontId::Large, 0, 0, "3 / 12", Rgb{255, 255, 255}); });
  const std::optional<Box> levelAlone = DrawnBox(0, height - 1);
  ComposeAndShow([] { DrawText(FontId::Small, 0, 0, VersionCaption(), Rgb{160, 160, 160}); });
  const std::optional<Box> versionAlone = DrawnBox(0, height - 1);
  ASSERT_TRUE(levelAlone && versionAlone);

  // Each caption is its face plus a shadow one (version) or two (level) pixels right and down.
  ComposeAndShow([] { DrawCornerCaptions(); });
  const std::int64_t left = ScreenLayout.LayoutOffsetX;
  const std::int64_t levelTop = ScreenLayout.LayoutOffsetY + 16;
  // On a 2560 x 1440 display the vertical offset is 180, so this gives 1440 - 180 - 31 = 1229.
  const std::int64_t versionTop = height - ScreenLayout.LayoutOffsetY - 31;
  // Scanning the upper and lower halves separately keeps the two captions from merging into one
  // box.
  EXPECT_EQ(DrawnBox(0, height / 2), levelAlone->Moved(left + 20, levelTop, 2));
  EXPECT_EQ(DrawnBox(height / 2, height - 1), versionAlone->Moved(left + 21, versionTop, 1));
}

INSTANTIATE_TEST_SUITE_P(Displays, CornerCaptionsTest,
                         testing::Values(std::make_pair(1920, 1080), std::make_pair(2560, 1440),
                                         std::make_pair(1366, 768)));

TEST(CornerCaptionsText, CaptionsNameTheVersionAndTheLevelOutOfTheCount) {
  // A negative level and a zero count show that the numbers are printed as they stand, without
  // clamping.
  LevelProgress = -4;
  LevelCount = 0;
  EXPECT_EQ(LevelCaption(), "-4 / 0");
  EXPECT_EQ(VersionCaption().rfind("Quorvane ", 0), 0u);
  EXPECT_GT(VersionCaption().size(), std::string("Quorvane ").size());
}

}  // namespace
