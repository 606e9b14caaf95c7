// solver.h: finds every arrangement of a level's pieces on its nodes in which every piece is
// complete.
#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "level_library/board.h"
#include "level_library/search_control.h"

struct SolveResult {
  int solutions = 0;          // distinct arrangements found, identical pieces counted once
  std::int64_t explored = 0;  // pieces (or gaps) tried on a node: the search effort
  std::vector<Board> found;   // the first few arrangements
  bool stoppedAtLimit = false;
  // Finished unless the control stopped the search early; then the counts are those found so far.
  SearchEnd end = SearchEnd::Finished;
};

// Searches the arrangements of the board's pieces over its nodes (free nodes stay free), stopping
// after `limit` solutions. The search always fills the most constrained node next. `explored` is
// the level's difficulty measure. With a control, the search stops early when it is cancelled or
// its deadline passes, and adds its effort to the control's `explored` as it goes.
SolveResult SolveLevel(const Board& board, int limit, SearchControl* control = nullptr);

// Counts an arrangement a search has found, the mask (or 0 for a free node) placed on each of
// `nodes`, and keeps the first few whole.
void RecordArrangement(SolveResult& result, const std::vector<GridCell>& nodes,
                       const std::vector<int>& placed);
