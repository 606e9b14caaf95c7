// model_view.cpp: copies a board into NodeGrid, PieceTable and PlacementGrid.
#include "level_library/model_view.h"

#include "model/board.h"

void ShowBoardInModel(const Board& board) {
  const GlowPulseValues pulse = GlowPulse;
  ClearLevelModel();
  GlowPulse = pulse;
  std::int64_t slot = 0;
  for (std::int64_t i = 0; i < GridCells; ++i) {
    const int value = board.cells[i];
    NodeGrid[i] = value == NoNode ? 0 : 1;
    if (value > 0) {
      ++slot;
      PieceTable.column[slot] = CellAt(i).column;
      PieceTable.row[slot] = CellAt(i).row;
      PieceTable.mask[slot] = value;
    }
  }
  PieceTable.mask[0] = slot;
  FillPlacementGrid();
}

bool NodesDifferFromModel(const Board& board) {
  for (std::int64_t i = 0; i < GridCells; ++i) {
    if ((board.cells[i] != NoNode) != (NodeGrid[i] == 1)) {
      return true;
    }
  }
  return false;
}
