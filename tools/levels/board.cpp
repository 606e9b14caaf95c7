// board.cpp: link and completeness questions on a tool board.
#include "tools/levels/board.h"

#include "model/board.h"

std::vector<int> PieceMasks(const Board& board) {
  std::vector<int> masks;
  for (int mask : board.cells) {
    if (mask > 0) {
      masks.push_back(mask);
    }
  }
  return masks;
}

std::vector<Cell> NodeCells(const Board& board) {
  std::vector<Cell> cells;
  for (int i = 0; i < LatticeCells; ++i) {
    if (board.cells[i] != NoNode) {
      cells.push_back(CellAt(i));
    }
  }
  return cells;
}

int PieceAt(const Board& board, Cell cell) {
  // Off the lattice reads as no piece, so ArmLinked can ask about an edge piece's neighbour
  // without its own bounds check.
  if (!OnLattice(cell)) {
    return 0;
  }
  return board[cell] > 0 ? board[cell] : 0;
}

// A link needs both ends: this piece's arm and the neighbour's partner arm, so an arm towards an
// empty node stays unlinked.
bool ArmLinked(const Board& board, Cell cell, int bit) {
  return (PieceAt(board, cell) & bit) != 0 &&
         (PieceAt(board, ArmNeighbour(cell, bit)) & PartnerBit(bit)) != 0;
}

bool PieceComplete(const Board& board, Cell cell) {
  const int mask = PieceAt(board, cell);
  // An empty cell has no arm to fail the loop below, so without this CompletePieceCount would
  // count it as complete.
  if (mask == 0) {
    return false;
  }
  for (int bit : ArmBits) {
    if ((mask & bit) != 0 && !ArmLinked(board, cell, bit)) {
      return false;
    }
  }
  return true;
}

int CompletePieceCount(const Board& board) {
  int count = 0;
  for (int i = 0; i < LatticeCells; ++i) {
    count += PieceComplete(board, CellAt(i)) ? 1 : 0;
  }
  return count;
}

bool Formed(const Board& board) {
  const auto pieces = static_cast<int>(PieceMasks(board).size());
  // With no pieces both counts are 0 and would match, so that board is ruled out first.
  return pieces > 0 && CompletePieceCount(board) == pieces;
}

bool SameLayout(const Board& a, const Board& b) {
  return a == b;
}
