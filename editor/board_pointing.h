// board_pointing.h: which of a node's six arm directions the pointer points at. (The grid position
// under the pointer is the play screen's own, GridPositionUnderMouse in model/carrying.h.)
#pragma once

#include <cstdint>
#include <optional>

#include "level_library/board.h"
#include "level_library/lattice.h"

// The arm of a piece on `cell` whose direction is closest to the pointer's, seen from the node's
// centre; none within a few pixels of the centre, where no direction is meant.
std::optional<int> ArmTowardPointer(GridCell cell, std::int64_t x, std::int64_t y);

// An edge between two positions of the lattice, named from one end.
struct LatticeEdge {
  GridCell cell;
  int bit;  // the arm of `cell` toward the other end
};
// The edge whose middle the pointer is on, between two positions that both hold a node; none when
// the pointer is not near the middle of such an edge.
std::optional<LatticeEdge> EdgeUnderPointer(const Board& board, std::int64_t x, std::int64_t y);
