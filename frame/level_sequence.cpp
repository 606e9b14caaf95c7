// level_sequence.cpp: the level loop, which sets up each level and runs its play loop.
#include "frame/level_sequence.h"

#include "model/board.h"
#include "model/level_files.h"
#include "render/backdrop.h"
#include "screens/play_loop.h"

void SetUpLevel() {
  SetUpLevelModel();
  ComposeLevelBackdrop(LevelProgress, LevelCount);
}

LevelsOutcome PlayLevels() {
  for (;;) {
    SetUpLevel();
    switch (RunPlayLoop()) {
      case PlayLoopOutcome::Escape:
        return LevelsOutcome::Escape;
      case PlayLoopOutcome::EndingFollows:
        return LevelsOutcome::EndingFollows;
      case PlayLoopOutcome::NextLevel:
        break;
    }
  }
}
