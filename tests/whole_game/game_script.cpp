// game_script.cpp: input script building blocks for whole-game tests.
#include "tests/whole_game/game_script.h"

#include "platform/headless/headless.h"

// Queues mouse steps for a later run of the game to play in order, and aims both node clicks and
// pixel reads at centres computed from the board geometry for the test display size.
ScreenPoint GameNodeCentre(std::int64_t column, std::int64_t row) {
  return NodeCentreFrom(BoardOriginFor(GameWidth, GameHeight), column, row);
}

Rgb PixelAtNode(std::int64_t column, std::int64_t row) {
  const ScreenPoint centre = GameNodeCentre(column, row);
  return headless::PixelAt(centre.x, centre.y);
}

void ClickMenuEntry(std::int64_t y) {
  headless::Hold(MenuX, y);
  // A menu entry acts on the hold itself, so after an exit click this release stays unplayed.
  headless::Release(MenuX, y);
}

void ClickNode(std::int64_t column, std::int64_t row) {
  const ScreenPoint centre = GameNodeCentre(column, row);
  headless::Hold(centre.x, centre.y);
  headless::Release(centre.x, centre.y);
}

void WaitOutFormedPause() {
  // 130 frames of 17 ms make 2210 ms, a little over the two-second pause.
  for (int frame = 0; frame < 130; ++frame) {
    headless::Hover(1800, 1000);
  }
}
