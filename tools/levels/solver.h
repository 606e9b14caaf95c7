// solver.h: finds every arrangement of a level's pieces on its nodes in which every piece is
// complete.
#pragma once

#include <cstdint>
#include <vector>

#include "tools/levels/board.h"

struct SolveResult {
  int solutions = 0;          // distinct arrangements found, identical pieces counted once
  std::int64_t explored = 0;  // pieces (or gaps) tried on a node: the search effort
  std::vector<Board> found;   // the first few arrangements
  bool stoppedAtLimit = false;
};

// Searches the arrangements of the board's pieces over its nodes (free nodes stay free), stopping
// after `limit` solutions. The search always fills the most constrained node next.
SolveResult SolveLevel(const Board& board, int limit);
