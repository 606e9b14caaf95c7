// board.cpp: link and completeness questions on a board, answered by the model's link rule.
#include "level_library/board.h"

#include <algorithm>

#include "model/link_rule.h"

namespace {

// The board's pieces as the game places them: each mask in the cell of its position, in the
// 17 x 12 placement that the game's level set-up fills.
Placement PlacementOf(const Board& board) {
  // Cells without a piece and placement positions outside the lattice hold 0. The two arrays have
  // different strides: cell (2, 3) is index 23 in the board, but 2 * 12 + 3 = 27 here.
  Placement placement{};
  for (std::int64_t i = 0; i < GridCells; ++i) {
    const GridCell cell = CellAt(i);
    placement[static_cast<std::size_t>(cell.column * PlacementRows + cell.row)] =
        static_cast<std::int8_t>(PieceAt(board, cell) & 0xFF);
  }
  return placement;
}

// Takes a ready placement so that CompletePieceCount builds it once instead of once per cell.
bool PieceComplete(const Placement& placement, const Board& board, GridCell cell) {
  return EvaluatePiece(placement, cell.column, cell.row, PieceAt(board, cell)).complete;
}

}  // namespace

std::vector<int> PieceMasks(const Board& board) {
  std::vector<int> masks;
  for (int mask : board.cells) {
    if (mask > 0) {
      masks.push_back(mask);
    }
  }
  return masks;
}

std::vector<int> SortedMasks(const Board& board) {
  std::vector<int> masks = PieceMasks(board);
  std::sort(masks.begin(), masks.end());
  return masks;
}

std::vector<GridCell> NodeCells(const Board& board) {
  std::vector<GridCell> cells;
  for (std::int64_t i = 0; i < GridCells; ++i) {
    // Free nodes are listed as well as occupied ones.
    if (board.cells[i] != NoNode) {
      cells.push_back(CellAt(i));
    }
  }
  return cells;
}

int PieceAt(const Board& board, GridCell cell) {
  // The lattice test must come before the lookup, because board[cell] turns the cell into an array
  // index without checking it. NoNode then becomes 0, so the link rule is not handed -1 as a mask.
  if (!OnLattice(cell)) {
    return 0;
  }
  return board[cell] > 0 ? board[cell] : 0;
}

bool ArmLinked(const Board& board, GridCell cell, int bit) {
  return EvaluateArm(PlacementOf(board), cell.column, cell.row, bit).linked;
}

bool PieceComplete(const Board& board, GridCell cell) {
  return PieceComplete(PlacementOf(board), board, cell);
}

int CompletePieceCount(const Board& board) {
  const Placement placement = PlacementOf(board);
  int count = 0;
  for (std::int64_t i = 0; i < GridCells; ++i) {
    // Cells without a piece are asked too, with mask 0; they add nothing, since a complete piece
    // needs at least one arm.
    count += PieceComplete(placement, board, CellAt(i)) ? 1 : 0;
  }
  return count;
}

bool Formed(const Board& board) {
  return BoardFormed(CompletePieceCount(board), static_cast<std::int64_t>(PieceMasks(board).size()),
                     false);
}

std::vector<GridCell> DifferingNodes(const Board& a, const Board& b) {
  std::vector<GridCell> differing;
  for (std::int64_t i = 0; i < GridCells; ++i) {
    // Swapping pieces with masks 3 and 5 reports both cells; swapping two pieces with mask 3
    // reports none.
    if (a.cells[i] != b.cells[i]) {
      differing.push_back(CellAt(i));
    }
  }
  return differing;
}
