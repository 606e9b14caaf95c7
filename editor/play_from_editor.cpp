// play_from_editor.cpp: runs the real play loop on the editor's level.
#include "editor/play_from_editor.h"

#include "level_library/model_view.h"
#include "model/board.h"
#include "model/carrying.h"
#include "model/level_files.h"
#include "platform/platform.h"
#include "screens/play_loop.h"

EditorPlayOutcome PlayFromEditor(const Board& start, std::int64_t levelNumber) {
  const std::int64_t level = LevelProgress;
  const std::int64_t count = LevelCount;
  LevelProgress = levelNumber;
  ShowBoardInModel(start);
  GlowPulse = {.value = 20, .step = 2};
  // The level being played counts as the last one, so once it is formed the loop ends as after the
  // last level, and no progress file is written. The backdrop's caption was drawn with the real
  // count already.
  LevelCount = levelNumber;
  // The key that started the play is no press of the button; a button still held waits for a
  // fresh press, as at the start of the game's first level.
  ClickLatch = true;
  const PlayLoopOutcome outcome = RunPlayLoop();
  LevelProgress = level;
  LevelCount = count;
  // Keys pressed while playing (Escape among them) belong to the play, not to the editor.
  ForgetPresses();
  return outcome == PlayLoopOutcome::Escape ? EditorPlayOutcome::Escape : EditorPlayOutcome::Formed;
}
