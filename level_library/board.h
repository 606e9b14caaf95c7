// board.h: a level's board as the tools hold it: which cells are nodes and which piece stands
// where.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "level_library/lattice.h"

inline constexpr int NoNode = -1;
inline constexpr int FreeNode = 0;

// Per cell (index column * 10 + row): NoNode, FreeNode, or the LinkMask of the piece standing
// there.
struct Board {
  std::array<int, LatticeCells> cells;
  Board() { cells.fill(NoNode); }
  int& operator[](Cell cell) { return cells[CellIndex(cell)]; }
  int operator[](Cell cell) const { return cells[CellIndex(cell)]; }
  bool operator==(const Board&) const = default;
};

// A level source: its name, the solved layout and the scrambled start (same nodes, same pieces).
struct LevelSource {
  std::string name;
  Board solved;
  Board start;
};

// The piece masks of a board in level-file order (column by column), and the board's nodes.
std::vector<int> PieceMasks(const Board& board);
std::vector<Cell> NodeCells(const Board& board);
int PieceAt(const Board& board, Cell cell);  // 0 off the lattice or without a piece

// The model's link rule (model/link_rule.h) on a tool board, which the game would place the same
// way. True when the arm `bit` of the piece on `cell` finds the partner arm on its neighbour.
bool ArmLinked(const Board& board, Cell cell, int bit);
// A piece with at least one arm, all of them linked.
bool PieceComplete(const Board& board, Cell cell);
int CompletePieceCount(const Board& board);
// Formed: every piece complete. A board without pieces counts as formed, as in the game; the
// shipped-level rules ask for pieces separately.
bool Formed(const Board& board);
// Same nodes and, cell by cell, the same masks: identical pieces are interchangeable.
bool SameLayout(const Board& a, const Board& b);
// The cells whose contents differ between two arrangements of the same level, column by column:
// where the pieces of one arrangement stand differently in the other.
std::vector<Cell> DifferingNodes(const Board& a, const Board& b);
