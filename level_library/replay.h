// replay.h: a move list that takes a level from its start to its solved layout, for playing it
// through the game.
//
// Each move exchanges the contents of two nodes; `from` always holds a piece. In the game a move is
// up to three clicks (see ClicksOfMove): lift `from`, put it down on `to`, and when `to` held a
// piece (which is now carried), put that one down on `from`. No piece is carried between moves.
#pragma once

#include <vector>

#include "level_library/board.h"

struct Move {
  GridCell from;
  GridCell to;
};

std::vector<Move> ReplayMoves(const LevelSource& level);
void ApplyMove(Board& board, const Move& move);
// The nodes to click, in order, to make the move on `board` (before the move).
std::vector<GridCell> ClicksOfMove(const Board& board, const Move& move);
