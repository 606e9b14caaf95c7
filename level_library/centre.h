// centre.h: moves a level to the middle of the reference display, keeping its lattice links.
#pragma once

#include "level_library/board.h"

// A translation of a whole board: any number of columns and an even number of rows (an odd row
// step would flip the row parity and with it every diagonal neighbour).
struct BoardShift {
  int columns = 0;
  int rows = 0;  // always even
  bool operator==(const BoardShift&) const = default;
};

// Twice the centre of the board's node bounding box in the reference display's pixels (doubled so
// that a box of odd width keeps its exact centre); (ReferenceWidth, ReferenceHeight) is the middle
// of the screen.
ScreenPoint DoubledBoardCentre(const Board& board);

// The allowed shift that brings the node bounding box closest to the middle of the screen while
// every node stays playable (see CellPlayable); on a tie, the smallest move, so a centred board
// stays put. No shift for a board without nodes.
BoardShift CentringShift(const Board& board);

// The board moved by `shift`; nodes that would leave the lattice are dropped, so callers pass a
// shift from CentringShift.
Board ShiftBoard(const Board& board, BoardShift shift);

// Both grids of a level moved together by the shift that centres its start board.
LevelSource CentreLevel(const LevelSource& level);
