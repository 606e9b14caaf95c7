// play_from_editor.h: the level played in the game's own play loop, from its shuffled start.
#pragma once

#include "level_library/board.h"

enum class EditorPlayOutcome { Escape, Formed };

// Plays `start` as level LevelProgress until Escape, or until the formed level's pause is over.
// Nothing is written: the progress file stays as it is, and LevelProgress and LevelCount come back
// unchanged.
EditorPlayOutcome PlayFromEditor(const Board& start);
