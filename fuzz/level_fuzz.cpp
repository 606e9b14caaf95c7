// level_fuzz.cpp: a level file of arbitrary bytes, set up and played by a sequence of clicks.
//
// The input is the level file itself, so shipped levels are seeds as they stand. The game reads
// 151 + 3n bytes of it (n the signed count byte); the bytes after that, ignored by the game, are
// the clicks, two bytes each: a grid position (columns -1..15, rows -1..11, so the edges and just
// beyond them are hit) and the button with an offset of up to 56 pixels from that position's
// centre. The level is set up as the game does it (model and backdrop), and every click runs one
// play frame in the play loop's order on the headless backend, ending with the level check. A
// level that forms is played on, button up, until its pause is over, as the game would.
//
// The screen is tiny, so composing and presenting cost next to nothing, while the board keeps the
// geometry of a 1920 x 1080 display: the model steps see the same coordinates as in the game.
#include <algorithm>
#include <limits>

#include "frame/level_sequence.h"
#include "fuzz/fuzz_target.h"
#include "fuzz/work_folder.h"
#include "model/board.h"
#include "model/carrying.h"
#include "model/formed_level.h"
#include "model/level_files.h"
#include "model/links.h"
#include "model/model_reset.h"
#include "platform/headless/headless.h"
#include "platform/platform.h"
#include "render/play_field.h"

namespace {

constexpr std::size_t NodeBytes = 150;
constexpr std::size_t MaxClicks = 400;
// The formed pause is 2000 ms of 16 ms frames; a few more frames than that ends it.
constexpr int FramesToEndThePause = 140;

std::size_t LevelLength(const std::uint8_t* data, std::size_t size) {
  if (size <= NodeBytes) {
    return size;
  }
  const auto count = static_cast<std::int8_t>(data[NodeBytes]);
  return std::min(size, NodeBytes + 1 + 3 * static_cast<std::size_t>(std::max<int>(count, 0)));
}

// The model's own promises, after set-up and after every frame.
void CheckModel() {
  FuzzCheck(LastSlot() >= 0 && LastSlot() <= PieceCapacity, "the last slot is within the table");
  FuzzCheck(CompleteCount >= 0 && CompleteCount <= LastSlot(), "complete pieces are counted once");
  FuzzCheck(!CarryState.carrying || LastSlot() >= 1, "a carried piece has a slot");
}

// One play frame with the pointer at (mouseX, mouseY); true while the level goes on.
bool PlayFrame(std::int64_t mouseX, std::int64_t mouseY, bool leftHeld) {
  ReleaseClickLatch(leftHeld);
  DrawHoverRing(mouseX, mouseY);
  ClickStep(mouseX, mouseY, leftHeld);
  AdvanceGlowPulse();
  DrawBoardPasses();
  DrawCarriedPiece(mouseX, mouseY);
  PresentScreen();
  CheckModel();
  return CheckLevel() == LevelCheckResult::KeepPlaying;
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  EnterWorkFolder();
  headless::Reset();
  headless::SetScreenSize(16, 16);
  // Every run presents frames on the same backend; only a stuck run should meet the limit.
  headless::SetFrameLimit(std::numeric_limits<std::int64_t>::max());
  InitPlatform();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  WriteWorkFile(LevelFilePath(1), data, size);
  ResetModel();
  InitBoardGeometry(1920, 1080);
  LevelCount = 2;
  LevelProgress = 1;
  // As after the menu click that starts play.
  ClickLatch = true;
  SetUpLevel();
  CheckModel();
  const std::size_t levelLength = LevelLength(data, size);
  const std::size_t clicks = std::min(MaxClicks, (size - levelLength) / 2);
  std::int64_t mouseX = -1;
  std::int64_t mouseY = -1;
  bool playing = true;
  for (std::size_t click = 0; click < clicks && playing; ++click) {
    const std::uint8_t position = data[levelLength + 2 * click];
    const std::uint8_t button = data[levelLength + 2 * click + 1];
    const ScreenPoint centre = NodeCentre(position % 17 - 1, position / 17 % 13 - 1);
    mouseX = centre.x + ((button >> 1) & 7) * 16 - 56;
    mouseY = centre.y + ((button >> 4) & 7) * 16 - 56;
    playing = PlayFrame(mouseX, mouseY, (button & 1) != 0);
  }
  for (int frame = 0; playing && FormedTimer.formed && frame < FramesToEndThePause; ++frame) {
    playing = PlayFrame(mouseX, mouseY, false);
  }
  FuzzCheck(!(playing && FormedTimer.formed), "a formed level moves on once its pause is over");
  headless::ForgetRecords();
  return 0;
}
