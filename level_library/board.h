// board.h: a level's board as the level library, the editor and the tools hold it: which grid
// positions are nodes and which piece stands where.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "level_library/lattice.h"

inline constexpr int NoNode = -1;
inline constexpr int FreeNode = 0;

// The one board of the level library, the editor and the tools. Per grid position (index
// column * 10 + row): NoNode, FreeNode, or the LinkMask of the piece standing there. Two boards are
// equal when they have the same nodes and, position by position, the same masks: identical pieces
// are interchangeable.
struct Board {
  std::array<int, GridCells> cells;
  Board() { cells.fill(NoNode); }
  int& operator[](GridCell cell) { return cells[static_cast<std::size_t>(CellIndex(cell))]; }
  int operator[](GridCell cell) const { return cells[static_cast<std::size_t>(CellIndex(cell))]; }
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
// The piece masks in ascending order: two boards with equal lists hold the same pieces.
std::vector<int> SortedMasks(const Board& board);
std::vector<GridCell> NodeCells(const Board& board);
int PieceAt(const Board& board, GridCell cell);  // 0 off the lattice or without a piece

// The model's link rule (model/link_rule.h) on a board, which the game would place the same
// way. True when the arm `bit` of the piece on `cell` finds the partner arm on its neighbour.
bool ArmLinked(const Board& board, GridCell cell, int bit);
// A piece with at least one arm, all of them linked.
bool PieceComplete(const Board& board, GridCell cell);
int CompletePieceCount(const Board& board);
// Formed: every piece complete. A board without pieces counts as formed, as in the game; the
// shipped-level rules ask for pieces separately.
bool Formed(const Board& board);
// The cells whose contents differ between two arrangements of the same level, column by column:
// where the pieces of one arrangement stand differently in the other.
std::vector<GridCell> DifferingNodes(const Board& a, const Board& b);
