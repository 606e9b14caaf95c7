// model_view.h: a level library board in the game's own model, so the game's drawing and play
// loop show it.
#pragma once

#include "level_library/board.h"
#include "model/board.h"

// `board` in the model's form: its nodes, and its pieces column by column, as in a level file.
LevelBoard LevelBoardOf(const Board& board);
// Puts `board` into the NodeGrid, the PieceTable and the PlacementGrid (ShowLevelBoard); nothing is
// carried. The glow keeps its pulse.
void ShowBoardInModel(const Board& board);
// True when the NodeGrid differs from `board`'s nodes, so the backdrop must be composed again.
bool NodesDifferFromModel(const Board& board);
