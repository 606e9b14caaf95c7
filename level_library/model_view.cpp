// model_view.cpp: turns a board into the model's NodeGrid and PieceTable form and shows it.
#include "level_library/model_view.h"

// Cells with a positive value are pieces and take the next slot; a free node sets only its node
// entry. Slots start at 1 because mask[0] holds the piece count, so an empty board leaves 0 there.
LevelBoard LevelBoardOf(const Board& board) {
  LevelBoard level;
  std::int64_t slot = 0;
  for (std::int64_t i = 0; i < GridCells; ++i) {
    const int value = board.cells[i];
    level.nodes[i] = value == NoNode ? 0 : 1;
    if (value > 0) {
      ++slot;
      level.pieces.column[slot] = CellAt(i).column;
      level.pieces.row[slot] = CellAt(i).row;
      level.pieces.mask[slot] = value;
    }
  }
  level.pieces.mask[0] = slot;
  return level;
}

void ShowBoardInModel(const Board& board) {
  ShowLevelBoard(LevelBoardOf(board));
}

bool NodesDifferFromModel(const Board& board) {
  for (std::int64_t i = 0; i < GridCells; ++i) {
    // Only the presence of a node is compared; pieces may differ.
    if ((board.cells[i] != NoNode) != (NodeGrid[i] == 1)) {
      return true;
    }
  }
  return false;
}
