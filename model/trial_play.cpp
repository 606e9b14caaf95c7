// trial_play.cpp: setting the model up for a trial play and giving the run its levels back.
#include "model/trial_play.h"

#include "model/carrying.h"
#include "model/level_files.h"

RunLevelNumbers SetUpTrialPlay(const LevelBoard& board, std::int64_t levelNumber) {
  const RunLevelNumbers run{LevelProgress, LevelCount};
  SetUpLevelModelFrom(board);
  // The board is given, not read from a file, so no refused file stands in for it.
  LevelFileRefused = false;
  LevelProgress = levelNumber;
  LevelCount = levelNumber;
  LatchClick();
  return run;
}

void EndTrialPlay(const RunLevelNumbers& run) {
  LevelProgress = run.progress;
  LevelCount = run.count;
}
