// replay.cpp: sorts the start layout into the solved layout by exchanges.
#include "level_library/replay.h"

#include <utility>

std::vector<Move> ReplayMoves(const LevelSource& level) {
  std::vector<Move> moves;
  Board board = level.start;
  const std::vector<GridCell> nodes = NodeCells(board);
  for (std::size_t i = 0; i < nodes.size(); ++i) {
    const GridCell target = nodes[i];
    const int wanted = level.solved[target];
    if (board[target] == wanted) {
      continue;
    }
    // Take the wanted content from a later node that does not already hold what it should,
    // preferring one that wants what `target` holds now, which settles both nodes at once.
    GridCell source = target;
    bool found = false;
    for (std::size_t j = i + 1; j < nodes.size(); ++j) {
      const GridCell other = nodes[j];
      if (board[other] != wanted || level.solved[other] == wanted) {
        continue;
      }
      if (!found || level.solved[other] == board[target]) {
        source = other;
        found = true;
      }
    }
    if (!found) {
      return {};  // the two grids hold different pieces
    }
    // Lift from whichever end holds a piece (both may).
    const Move move = board[source] > 0 ? Move{source, target} : Move{target, source};
    ApplyMove(board, move);
    moves.push_back(move);
  }
  return moves;
}

void ApplyMove(Board& board, const Move& move) {
  std::swap(board[move.from], board[move.to]);
}

std::vector<GridCell> ClicksOfMove(const Board& board, const Move& move) {
  if (board[move.to] > 0) {
    return {move.from, move.to, move.from};
  }
  return {move.from, move.to};
}
