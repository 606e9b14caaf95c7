// safe_area.cpp: which positions lie whole on every display from 1280 x 720 up.
#include "level_library/safe_area.h"

#include <algorithm>
#include <vector>

#include "frame_parts/caption_boxes.h"
#include "model/board_geometry.h"
#include "model/screen_geometry.h"

namespace {

// The smallest box that holds both, including any gap between them.
PixelBox Union(PixelBox a, PixelBox b) {
  return {std::min(a.left, b.left), std::min(a.top, b.top), std::max(a.right, b.right),
          std::max(a.bottom, b.bottom)};
}

// Boxes include their last pixel, hence the - 1: x = -10 with width 20 covers -10 to 9.
PixelBox SpriteAt(std::int64_t x, std::int64_t y, SpriteSize size) {
  return {x, y, x + size.width - 1, y + size.height - 1};
}

// One side of the display: the node's place along it and the captions' spans across it.
struct Side {
  // All spans here include both ends, as the boxes they come from do.
  std::int64_t nodeFrom = 0;  // first and last pixel of the piece's reach
  std::int64_t nodeTo = 0;
  std::int64_t size = 0;
  std::int64_t levelFrom = 0, levelTo = 0;
  std::int64_t versionFrom = 0, versionTo = 0;
};

// Sharing one pixel counts: 0..5 and 5..9 overlap, 0..4 and 5..9 do not.
bool Overlap(std::int64_t aFrom, std::int64_t aTo, std::int64_t bFrom, std::int64_t bTo) {
  return aFrom <= bTo && bFrom <= aTo;
}

bool OffScreen(const Side& side) {
  return side.nodeFrom < 0 || side.nodeTo > side.size - 1;
}
bool UnderLevelCaption(const Side& side) {
  return Overlap(side.nodeFrom, side.nodeTo, side.levelFrom, side.levelTo);
}
bool UnderVersionCaption(const Side& side) {
  return Overlap(side.nodeFrom, side.nodeTo, side.versionFrom, side.versionTo);
}

// The horizontal side depends on the display's width alone, the vertical side on its height alone.
Side Across(GridCell cell, int width) {
  // The reference height merely completes the calls; only horizontal values are taken from the
  // results.
  const ScreenPoint centre =
      NodeCentreFrom(BoardOriginFor(width, ReferenceHeight), cell.column, cell.row);
  const PixelBox reach = PieceReach();
  const PixelBox level = LevelCaptionBox(width, ReferenceHeight);
  const PixelBox version = VersionCaptionBox(width, ReferenceHeight);
  return {centre.x + reach.left, centre.x + reach.right, width,        level.left,
          level.right,           version.left,           version.right};
}
Side Down(GridCell cell, int height) {
  const ScreenPoint centre =
      NodeCentreFrom(BoardOriginFor(ReferenceWidth, height), cell.column, cell.row);
  const PixelBox reach = PieceReach();
  const PixelBox level = LevelCaptionBox(ReferenceWidth, height);
  const PixelBox version = VersionCaptionBox(ReferenceWidth, height);
  return {centre.y + reach.top, centre.y + reach.bottom, height, level.top, level.bottom,
          version.top,          version.bottom};
}

// Every display from the smallest up behaves along each side like one no larger than the reference
// size: beyond it the captions keep their place on the board and the screen only grows. So the
// widths from the smallest display's to the reference's and the heights likewise decide, and each
// side can be looked at on its own.
struct SideFlags {
  // Each flag tells whether at least one size in the range has the problem; different flags may
  // come from different sizes.
  bool offScreen = false;
  bool level = false;
  bool version = false;
};

// Tests both ends of the range as well. With `from` above `to` nothing is tested and all flags
// stay false.
template <typename SideOf>
SideFlags AnyOf(int from, int to, SideOf sideOf) {
  SideFlags flags;
  for (int size = from; size <= to; ++size) {
    const Side side = sideOf(size);
    flags.offScreen = flags.offScreen || OffScreen(side);
    flags.level = flags.level || UnderLevelCaption(side);
    flags.version = flags.version || UnderVersionCaption(side);
  }
  return flags;
}

bool ComputePlayable(GridCell cell) {
  const SideFlags across = AnyOf(SmallestDisplay.width, static_cast<int>(ReferenceWidth),
                                 [&](int width) { return Across(cell, width); });
  const SideFlags down = AnyOf(SmallestDisplay.height, static_cast<int>(ReferenceHeight),
                               [&](int height) { return Down(cell, height); });
  // Leaving the screen on one side is enough to rule a cell out, but a caption covers the piece
  // only if their spans meet both across and down. Width and height vary independently, so a bad
  // width and a bad height found separately do form one display that has both.
  return !across.offScreen && !down.offScreen && !(across.level && down.level) &&
         !(across.version && down.version);
}

// Every display size that decides, smallest area first.
std::vector<Display> DecidingDisplays() {
  std::vector<Display> displays;
  for (int width = SmallestDisplay.width; width <= ReferenceWidth; ++width) {
    for (int height = SmallestDisplay.height; height <= ReferenceHeight; ++height) {
      displays.push_back({width, height});
    }
  }
  // Displays of equal area keep the order of the loops, the narrower first. Widening before
  // multiplying keeps the area out of int overflow.
  std::stable_sort(displays.begin(), displays.end(), [](Display a, Display b) {
    return std::int64_t{a.width} * a.height < std::int64_t{b.width} * b.height;
  });
  return displays;
}

// Looks for a display that cuts the cell, in the sequence `order` gives each list. Common displays
// come first, so one of them is returned even when a deciding display would come earlier by size.
template <typename Order>
std::optional<Display> FirstCutting(GridCell cell, Order order) {
  if (CellPlayable(cell)) {
    return std::nullopt;
  }
  // A copy, because `order` may rearrange it.
  std::vector<Display> common(CommonDisplays.begin(), CommonDisplays.end());
  order(common);
  for (Display display : common) {
    if (!CellWholeOn(cell, display)) {
      return display;
    }
  }
  // Built and sorted only once no common display cuts the cell, as it holds every width and height
  // combination in the range.
  std::vector<Display> all = DecidingDisplays();
  order(all);
  for (Display display : all) {
    if (!CellWholeOn(cell, display)) {
      return display;
    }
  }
  return std::nullopt;
}

}  // namespace

std::string DisplayName(Display display) {
  return std::to_string(display.width) + " x " + std::to_string(display.height);
}

// Like the other reaches, this is relative to the node's centre at 0, 0; callers add the centre's
// screen position.
PixelBox BodyReach() {
  return SpriteAt(-BodyHalf, -BodyHalf, BodySize);
}

PixelBox HoverRingReach() {
  return SpriteAt(-HoverRingHalf, -HoverRingHalf, HoverRingSize);
}

PixelBox ArmReach(int bit) {
  const ArmPlacement* arm = ArmPlacementOf(bit);
  // A bit without a placement gives a default box instead of following a null pointer.
  return arm != nullptr ? SpriteAt(arm->dx, arm->dy, arm->sprite) : PixelBox{};
}

// Joins all arms, whatever mask a piece has, so the result holds for every piece.
PixelBox SpritesReach() {
  PixelBox reach = Union(BodyReach(), HoverRingReach());
  for (const ArmPlacement& arm : ArmPlacements) {
    reach = Union(reach, ArmReach(static_cast<int>(arm.bit)));
  }
  return reach;
}

PixelBox PieceReach() {
  // Adds the square of offsets less than PickUpHalf from the centre: a half of 20 would give -19
  // to 19.
  return Union(SpritesReach(), {-PickUpHalf + 1, -PickUpHalf + 1, PickUpHalf - 1, PickUpHalf - 1});
}

PixelBox GlowReach(int bit) {
  const ArmPlacement* arm = ArmPlacementOf(bit);
  // The glow's offset counts from the arm sprite's corner, not from the node's centre, so both
  // offsets are added.
  return arm != nullptr ? SpriteAt(arm->dx + arm->glowX, arm->dy + arm->glowY, GlowSize)
                        : PixelBox{};
}

// Tests one display directly, with both sides together, while ComputePlayable judges the whole
// range side by side. FirstCutting uses this to name a display for a cell that CellPlayable
// refuses.
bool CellWholeOn(GridCell cell, Display display) {
  const ScreenPoint centre =
      NodeCentreFrom(BoardOriginFor(display.width, display.height), cell.column, cell.row);
  const PixelBox reach = PieceReach();
  const PixelBox piece{centre.x + reach.left, centre.y + reach.top, centre.x + reach.right,
                       centre.y + reach.bottom};
  auto overlaps = [&piece](const PixelBox& caption) {
    return Overlap(piece.left, piece.right, caption.left, caption.right) &&
           Overlap(piece.top, piece.bottom, caption.top, caption.bottom);
  };
  return piece.left >= 0 && piece.top >= 0 && piece.right < display.width &&
         piece.bottom < display.height &&
         !overlaps(LevelCaptionBox(display.width, display.height)) &&
         !overlaps(VersionCaptionBox(display.width, display.height));
}

bool CellPlayable(GridCell cell) {
  // Computed once, at the first call, since each cell means a walk over all deciding widths and
  // heights.
  static const std::array<bool, GridCells> playable = [] {
    std::array<bool, GridCells> cells{};
    for (std::int64_t i = 0; i < GridCells; ++i) {
      cells[static_cast<std::size_t>(i)] = ComputePlayable(CellAt(i));
    }
    return cells;
  }();
  // OnLattice must come first: it keeps a cell outside the lattice from indexing the table.
  return OnLattice(cell) && playable[static_cast<std::size_t>(CellIndex(cell))];
}

int SafeAreaSize() {
  int size = 0;
  for (std::int64_t i = 0; i < GridCells; ++i) {
    size += CellPlayable(CellAt(i)) ? 1 : 0;
  }
  return size;
}

std::optional<Display> SmallestDisplayCutting(GridCell cell) {
  // Leaves both lists as they are. DecidingDisplays is sorted by area; for the common ones the
  // answer is the smallest only while CommonDisplays is listed smallest first.
  return FirstCutting(cell, [](std::vector<Display>&) {});
}

std::optional<Display> LargestDisplayCutting(GridCell cell) {
  // Reversing puts the largest area first, and among equal areas the wider display.
  return FirstCutting(
      cell, [](std::vector<Display>& displays) { std::reverse(displays.begin(), displays.end()); });
}
