// game_script.cpp: input script building blocks for whole-game tests.
#include "tests/whole_game/game_script.h"

#include "platform/headless/headless.h"

namespace {

// The node centre on a 1920 x 1080 display, where the board origin is (90, 60).
std::int64_t NodeX(std::int64_t column, std::int64_t row) {
  return row % 2 * 75 + column * 150 - 90;
}
std::int64_t NodeY(std::int64_t row) {
  return row * 150 - 60;
}

}  // namespace

void ClickMenuEntry(std::int64_t y) {
  headless::Hold(MenuX, y);
  headless::Release(MenuX, y);
}

void ClickNode(std::int64_t column, std::int64_t row) {
  headless::Hold(NodeX(column, row), NodeY(row));
  headless::Release(NodeX(column, row), NodeY(row));
}

void WaitOutFormedPause() {
  for (int frame = 0; frame < 130; ++frame) {
    headless::Hover(1800, 1000);
  }
}
