// model_view.h: puts a board into the game's own model, so the game's drawing shows it.
#pragma once

#include "level_library/board.h"

// Fills the NodeGrid, the PieceTable (pieces column by column, as in a level file) and the
// PlacementGrid from `board`; nothing is carried. The glow keeps its pulse.
void ShowBoardInModel(const Board& board);
// True when the NodeGrid differs from `board`'s nodes, so the backdrop must be composed again.
bool NodesDifferFromModel(const Board& board);
