// proof.h: a faster count of a level's arrangements, for proving a level unique or unformable.
#pragma once

#include "level_library/board.h"
#include "level_library/search_control.h"
#include "level_library/solver.h"

// Counts the arrangements of the board's pieces over its nodes exactly as SolveLevel does
// (identical pieces counted once, stopping after `limit`), with the same control, but prunes far
// more: the first arrangements it finds may come in another order, and its `explored` is its own
// effort, not the difficulty measure (that stays SolveLevel's).
SolveResult ProveArrangements(const Board& board, int limit, SearchControl* control = nullptr);
