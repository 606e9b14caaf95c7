// editor_layout.cpp: the editor's lines placed above and below the safe area, or away from the
// pointer where the display has no room.
#include "editor/editor_layout.h"

#include <algorithm>

#include "frame_parts/screen_layout.h"
#include "level_library/safe_area.h"
#include "model/board_geometry.h"

namespace {

// Distance between the tops of two lines in the large and the small font.
constexpr std::int64_t LargeLineStep = 42;
constexpr std::int64_t SmallLineStep = 18;
// How far the pointer may come toward a block of lines before it moves: a piece's reach and a
// little more, so the block is gone before the piece under the pointer reaches it.
constexpr std::int64_t PointerRoom = 90;

struct Blocks {
  std::int64_t topStart = 0;   // top of the status line
  std::int64_t helpStart = 0;  // top of the first help line
};

EditorTextPlaces Placed(const Blocks& blocks) {
  EditorTextPlaces places;
  places.status = blocks.topStart;
  places.message = blocks.topStart + LargeLineStep;
  places.working = blocks.topStart + 2 * LargeLineStep;
  for (int line = 0; line < EditorHelpLines; ++line) {
    places.help[line] = blocks.helpStart + line * SmallLineStep;
  }
  return places;
}

}  // namespace

PixelRows SafeAreaRows() {
  const PixelBox reach = PieceReach();
  PixelRows rows{ScreenLayout.ScreenHeight, 0};
  for (std::int64_t index = 0; index < GridCells; ++index) {
    const GridCell cell = CellAt(index);
    if (CellPlayable(cell)) {
      const ScreenPoint centre = NodeCentre(cell.column, cell.row);
      rows.top = std::min(rows.top, centre.y + reach.top);
      rows.bottom = std::max(rows.bottom, centre.y + reach.bottom);
    }
  }
  return rows;
}

EditorTextPlaces PlaceEditorText(std::int64_t pointerY) {
  const std::int64_t top = ScreenLayout.LayoutOffsetY + 4;
  const std::int64_t bottom = ScreenLayout.ScreenHeight - ScreenLayout.LayoutOffsetY;
  const std::int64_t topHeight = 3 * LargeLineStep;
  const std::int64_t helpHeight = EditorHelpLines * SmallLineStep + 4;
  const Blocks usual{top, bottom - helpHeight};
  const PixelRows safe = SafeAreaRows();
  if (usual.topStart + topHeight <= safe.top && usual.helpStart >= safe.bottom) {
    return Placed(usual);
  }
  // No room beside the safe area: the lines stand where they usually do until the pointer comes
  // near one block, which then moves beside the other.
  Blocks blocks = usual;
  if (pointerY < usual.topStart + topHeight + PointerRoom) {
    blocks.topStart = usual.helpStart - topHeight;
  } else if (pointerY >= usual.helpStart - PointerRoom) {
    blocks.helpStart = usual.topStart + topHeight;
  }
  return Placed(blocks);
}
