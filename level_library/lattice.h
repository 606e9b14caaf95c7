// lattice.h: the model's grid as the level library walks it: its positions in level-file order,
// the arm directions, and a position's node centre on the reference display. Where a level may lie
// on it is the safe area's question (safe_area.h).
//
// The rules themselves (which neighbour an arm points to, which arm points back, where a node lies
// on the screen) are the model's, in model/board_geometry.cpp; a grid position is the model's
// GridCell and a node centre its ScreenPoint. The arm pointing back is the model's PartnerBit.
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "model/board_geometry.h"

// Every grid position, stored column by column like the level file: index column * 10 + row.
inline constexpr std::int64_t GridCells = GridColumns * GridRows;
inline constexpr std::array<int, 6> ArmBits = {1, 2, 4, 8, 16, 32};

inline std::int64_t CellIndex(GridCell cell) {
  return cell.column * GridRows + cell.row;
}
inline GridCell CellAt(std::int64_t index) {
  return {index / GridRows, index % GridRows};
}
// True for columns 0..14, rows 0..9.
bool OnLattice(GridCell cell);
// "(column, row)": how messages to an author name a grid position.
std::string PositionText(GridCell cell);

// The grid position that arm `bit` of a piece on `cell` points to (may lie off the grid): the
// model's NeighbourCell.
GridCell ArmNeighbour(GridCell cell, int bit);

// Node centre of a grid position on the reference display: the model's
// NodeCentreFrom for that screen size, whatever size the game in the same process was set up for.
ScreenPoint ReferenceNodeCentre(GridCell cell);
