// level_sequence.h: one level after another, from the level in LevelProgress to the last one.
#pragma once

enum class LevelsOutcome { Escape, EndingFollows };

// Sets up the model and the backdrop of level LevelProgress.
void SetUpLevel();
// Sets up and plays levels until Escape or until the level after the last one is reached.
LevelsOutcome PlayLevels();
