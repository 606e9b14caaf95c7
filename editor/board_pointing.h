// board_pointing.h: which of a node's six arm directions the pointer points at. (The grid position
// under the pointer is the play screen's own, GridPositionUnderMouse in model/carrying.h.)
#pragma once

#include <cstdint>
#include <optional>

#include "level_library/lattice.h"

// The arm of a piece on `cell` whose direction is closest to the pointer's, seen from the node's
// centre; none within a few pixels of the centre, where no direction is meant.
std::optional<int> ArmTowardPointer(GridCell cell, std::int64_t x, std::int64_t y);
