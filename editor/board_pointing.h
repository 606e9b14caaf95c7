// board_pointing.h: what the pointer points at on the lattice: a grid position and, on a node, one
// of its six arm directions.
#pragma once

#include <cstdint>
#include <optional>

#include "level_library/lattice.h"

// The grid position under the pointer, by the play screen's own pick-up square.
std::optional<Cell> CellUnderPointer(std::int64_t x, std::int64_t y);
// The arm of a piece on `cell` whose direction is closest to the pointer's, seen from the node's
// centre; none within a few pixels of the centre, where no direction is meant.
std::optional<int> ArmTowardPointer(Cell cell, std::int64_t x, std::int64_t y);
