// trial_play.h: a level played once outside the run's own levels, as the level editor tries the
// level it edits in the game's play loop.
#pragma once

#include <cstdint>

#include "model/board.h"

// The run's own level numbers (LevelProgress, LevelCount), kept aside while a trial play has them.
struct RunLevelNumbers {
  std::int64_t progress = 0;
  std::int64_t count = 0;
};

// Sets the model up to play `board` as level `levelNumber`, fresh as a level set-up leaves it, and
// takes the press that started the play as already acted on. The level counts as the last one, so
// once it is formed the play loop ends as after the last level, and no progress file is written.
// Returns the run's level numbers, for EndTrialPlay.
[[nodiscard]] RunLevelNumbers SetUpTrialPlay(const LevelBoard& board, std::int64_t levelNumber);
// Gives the run back the level numbers SetUpTrialPlay kept; the board stays as the play left it.
void EndTrialPlay(const RunLevelNumbers& run);
