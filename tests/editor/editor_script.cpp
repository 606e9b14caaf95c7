// editor_script.cpp: building blocks of the editor's input scripts.
#include "tests/editor/editor_script.h"

#include <cmath>

#include "editor/search_worker.h"
#include "platform/headless/headless.h"

namespace {

// Far more frames than any script here takes; a script that does not end in leaving hits it.
constexpr std::int64_t EditorFrameLimit = 3000;

// Only queues the two steps; they are played once the editor runs, so scripts are written before
// RunEditor is called.
void Click(std::int64_t x, std::int64_t y) {
  headless::Hold(x, y);
  headless::Release(x, y);
}

}  // namespace

void ResetHeadlessForEditor() {
  // Comes first, since it would wipe the settings made below it.
  headless::Reset();
  headless::SetScreenSize(1920, 1080);
  headless::SetFrameLimit(EditorFrameLimit);
  SetSearchBudget(5.0);
  ObserveEditorFrames(nullptr);
  headless::Hover(-1, -1);
}

void ObserveEditorFrames(headless::FrameObserver observer) {
  headless::SetFrameObserver(
      [observer = std::move(observer)](const Image& framebuffer, std::int64_t frame) {
        WaitForSearchEnd();
        // The observer may be null, as after a reset; then only the wait for the search is left.
        if (observer) {
          observer(framebuffer, frame);
        }
      });
}

void ClickCell(GridCell cell) {
  const ScreenPoint centre = ReferenceNodeCentre(cell);
  Click(centre.x, centre.y);
}

void ClickArm(GridCell cell, int bit) {
  const ScreenPoint centre = ReferenceNodeCentre(cell);
  const ScreenPoint toward = ReferenceNodeCentre(ArmNeighbour(cell, bit));
  const double stepX = static_cast<double>(toward.x - centre.x);
  const double stepY = static_cast<double>(toward.y - centre.y);
  const double length = std::hypot(stepX, stepY);
  // Scales the step to the neighbour down to 40 px, whatever the distance between nodes. For a
  // neighbour straight to the right stepY is 0, and the click lands at centre.x + 40.
  Click(centre.x + std::lround(40 * stepX / length), centre.y + std::lround(40 * stepY / length));
}

void RightClickCell(GridCell cell) {
  const ScreenPoint centre = ReferenceNodeCentre(cell);
  headless::RightClick(centre.x, centre.y);
}

void BuildByClicks(const Board& picture) {
  for (const GridCell& cell : NodeCells(picture)) {
    ClickCell(cell);
  }
  // A second pass, because an arm can only be toggled on a node that is already there. Each set
  // bit gets one click: a piece of 18 (2 + 16) takes two, and clicking an arm again would remove
  // it.
  for (const GridCell& cell : NodeCells(picture)) {
    for (const int bit : ArmBits) {
      if ((PieceAt(picture, cell) & bit) != 0) {
        ClickArm(cell, bit);
      }
    }
  }
}

void PressKey(int key) {
  headless::PressKey(key, false);
}

void TypeLine(const std::string& text) {
  headless::TypeText(text);
  headless::PressKey(KeyEnter);
}

void PressCtrl(int key) {
  headless::PressKey(key, true);
}

Board BoardOf(const std::vector<CellValue>& cells) {
  Board board;
  for (const CellValue& entry : cells) {
    board[entry.cell] = entry.value;
  }
  return board;
}
