// safe_area_test.cpp: the safe area holds every piece whole on every display from 1280 x 720 up,
// and a position outside it is named with a display that really cuts it.
#include <gtest/gtest.h>

#include "frame_parts/caption_boxes.h"
#include "level_library/safe_area.h"
#include "model/board_geometry.h"

namespace {

// Display sizes beyond the common ones: a coarse walk over every width and height that decides,
// odd sizes included, and a few larger than the reference on one side only.
std::vector<Display> SampledDisplays() {
  std::vector<Display> displays(CommonDisplays.begin(), CommonDisplays.end());
  for (int width = 1280; width <= 1920; width += 37) {
    for (int height = 720; height <= 1080; height += 29) {
      displays.push_back({width, height});
    }
  }
  for (Display display : {Display{1281, 721}, Display{1919, 1079}, Display{3840, 720},
                          Display{1280, 2160}, Display{1921, 1081}}) {
    displays.push_back(display);
  }
  return displays;
}

bool Inside(const PixelBox& box, Display display) {
  return box.left >= 0 && box.top >= 0 && box.right < display.width && box.bottom < display.height;
}

bool Overlap(const PixelBox& a, const PixelBox& b) {
  return a.left <= b.right && b.left <= a.right && a.top <= b.bottom && b.top <= a.bottom;
}

PixelBox Around(const ScreenPoint& centre, const PixelBox& reach) {
  return {centre.x + reach.left, centre.y + reach.top, centre.x + reach.right,
          centre.y + reach.bottom};
}

TEST(SafeArea, IsTheMiddleOfTheBoardThatTheSmallestDisplayShows) {
  // Rows 2 to 6; the top-left position of row 2 lies under the level caption.
  for (std::int64_t i = 0; i < GridCells; ++i) {
    const GridCell cell = CellAt(i);
    const bool odd = cell.row % 2 == 1;
    const int first = odd ? 3 : (cell.row == 2 ? 5 : 4);
    const bool expected =
        cell.row >= 2 && cell.row <= 6 && cell.column >= first && cell.column <= 10;
    EXPECT_EQ(CellPlayable(cell), expected) << cell.column << "," << cell.row;
  }
}

TEST(SafeArea, EverySafePositionIsWholeOnEveryDisplayAndEveryOtherIsCutOnOne) {
  const std::vector<Display> displays = SampledDisplays();
  for (std::int64_t i = 0; i < GridCells; ++i) {
    const GridCell cell = CellAt(i);
    bool wholeEverywhere = true;
    for (Display display : displays) {
      const bool whole = CellWholeOn(cell, display);
      wholeEverywhere = wholeEverywhere && whole;
      if (CellPlayable(cell)) {
        EXPECT_TRUE(whole) << cell.column << "," << cell.row << " on " << DisplayName(display);
      }
    }
    const std::optional<Display> smallest = SmallestDisplayCutting(cell);
    const std::optional<Display> largest = LargestDisplayCutting(cell);
    EXPECT_EQ(smallest.has_value(), !CellPlayable(cell));
    EXPECT_EQ(largest.has_value(), !CellPlayable(cell));
    if (smallest && largest) {
      EXPECT_FALSE(CellWholeOn(cell, *smallest)) << cell.column << "," << cell.row;
      EXPECT_FALSE(CellWholeOn(cell, *largest)) << cell.column << "," << cell.row;
    }
    if (!CellPlayable(cell)) {
      EXPECT_FALSE(wholeEverywhere && CellWholeOn(cell, *smallest))
          << cell.column << "," << cell.row << " is cut on no display";
    }
  }
}

TEST(SafeArea, NamesTheDisplaysThatCutAPosition) {
  // Row 1 falls off the top of every display lower than the reference.
  EXPECT_EQ(SmallestDisplayCutting({6, 1}), (Display{1280, 720}));
  EXPECT_EQ(LargestDisplayCutting({6, 1}), (Display{1600, 900}));
  // Row 7 falls off the bottom the same way.
  EXPECT_EQ(LargestDisplayCutting({7, 7}), (Display{1600, 900}));
  // The top-left position of row 2 is on screen everywhere but meets the level caption.
  EXPECT_TRUE(CellWholeOn({4, 2}, {1920, 1080}));
  EXPECT_FALSE(CellWholeOn({4, 2}, {1280, 720}));
  // Off the screen of the reference display too, though a larger one shows it.
  EXPECT_EQ(LargestDisplayCutting({0, 0}), (Display{1920, 1080}));
}

TEST(SafeArea, ReachCoversTheSphereTheArmsAndThePickUpSquare) {
  const PixelBox reach = PieceReach();
  EXPECT_LE(reach.left, -59);
  EXPECT_GE(reach.right, 59);
  EXPECT_LE(reach.top, -59);
  EXPECT_GE(reach.bottom, 59);
  for (int bit : ArmBits) {
    const ScreenPoint arm = ArmOffset(bit);
    EXPECT_GE(arm.x, reach.left);
    EXPECT_GE(arm.y, reach.top);
  }
}

// A glow shows over a linked arm, whose far end is a node as well: between two safe positions it
// is on the screen and clear of both captions.
TEST(SafeArea, GlowsBetweenSafePositionsAreWholeOnEveryDisplay) {
  for (Display display : SampledDisplays()) {
    const BoardOriginValues origin = BoardOriginFor(display.width, display.height);
    for (std::int64_t i = 0; i < GridCells; ++i) {
      const GridCell cell = CellAt(i);
      if (!CellPlayable(cell)) {
        continue;
      }
      for (int bit : ArmBits) {
        if (!CellPlayable(ArmNeighbour(cell, bit))) {
          continue;
        }
        const PixelBox glow = Around(NodeCentreFrom(origin, cell.column, cell.row), GlowReach(bit));
        EXPECT_TRUE(Inside(glow, display)) << cell.column << "," << cell.row << " arm " << bit;
        EXPECT_FALSE(Overlap(glow, LevelCaptionBox(display.width, display.height)));
        EXPECT_FALSE(Overlap(glow, VersionCaptionBox(display.width, display.height)));
      }
    }
  }
}

}  // namespace
