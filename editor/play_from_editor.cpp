// play_from_editor.cpp: runs the real play loop on the editor's level.
#include "editor/play_from_editor.h"

#include "level_library/model_view.h"
#include "model/trial_play.h"
#include "platform/platform.h"
#include "screens/play_loop.h"

EditorPlayOutcome PlayFromEditor(const Board& start, std::int64_t levelNumber) {
  // The key that started the play is no press of the button: a button still held waits for a
  // fresh press, as at the start of the game's first level.
  const RunLevelNumbers run = SetUpTrialPlay(LevelBoardOf(start), levelNumber);
  const PlayLoopOutcome outcome = RunPlayLoop();
  EndTrialPlay(run);
  // Keys pressed while playing (Escape among them) belong to the play, not to the editor.
  ForgetPresses();
  return outcome == PlayLoopOutcome::Escape ? EditorPlayOutcome::Escape : EditorPlayOutcome::Formed;
}
