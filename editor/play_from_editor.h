// play_from_editor.h: the level played in the game's own play loop, from its shuffled start.
#pragma once

#include <cstdint>

#include "level_library/board.h"

enum class EditorPlayOutcome { Escape, Formed };

// Plays `start` as level `levelNumber` until Escape, or until the formed level's pause is over, on
// the backdrop the editor composed (its caption keeps the real level count). The model's trial play
// sets the game's level numbers up for it and gives them back unchanged after it. Nothing is
// written: the progress file stays as it is.
EditorPlayOutcome PlayFromEditor(const Board& start, std::int64_t levelNumber);
