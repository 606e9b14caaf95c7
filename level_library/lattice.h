// lattice.h: the board lattice as the level tools see it: cells, arm directions and node centres.
// Where a level may lie on it is the safe area's question (safe_area.h).
//
// The rules themselves (which neighbour an arm points to, which arm points back, where a node lies
// on the screen) are the model's, in model/board_geometry.cpp; these functions put them in the
// tools' terms. The arm pointing back is the model's PartnerBit.
#pragma once

#include <array>
#include <cstdint>

inline constexpr int LatticeColumns = 15;
inline constexpr int LatticeRows = 10;
inline constexpr int LatticeCells = LatticeColumns * LatticeRows;
inline constexpr std::array<int, 6> ArmBits = {1, 2, 4, 8, 16, 32};

struct Cell {
  int column = 0;
  int row = 0;
  bool operator==(const Cell&) const = default;
};

// Cells are stored column by column, like the level file: index column * 10 + row.
inline int CellIndex(Cell cell) {
  return cell.column * LatticeRows + cell.row;
}
inline Cell CellAt(int index) {
  return {index / LatticeRows, index % LatticeRows};
}
bool OnLattice(Cell cell);

// The cell that arm `bit` of a piece on `cell` points to (may lie off the lattice): the model's
// NeighbourCell.
Cell ArmNeighbour(Cell cell, int bit);

struct PixelPoint {
  int x = 0;
  int y = 0;
};
// Centre of a cell on a 1920 x 1080 display: the model's NodeCentre for that screen size, whatever
// size the game in the same process was set up for.
PixelPoint CellCentre(Cell cell);
