// lattice.cpp: the model's grid rules on a GridCell.
#include "level_library/lattice.h"

#include "model/screen_geometry.h"

std::string PositionText(GridCell cell) {
  return "(" + std::to_string(cell.column) + ", " + std::to_string(cell.row) + ")";
}

// Needed before CellIndex, since an off-grid cell can share an index with a real one: column 0,
// row 10 and column 1, row 0 both give 10.
bool OnLattice(GridCell cell) {
  return cell.column >= 0 && cell.column < GridColumns && cell.row >= 0 && cell.row < GridRows;
}

GridCell ArmNeighbour(GridCell cell, int bit) {
  return NeighbourCell(cell.column, cell.row, bit);
}

ScreenPoint ReferenceNodeCentre(GridCell cell) {
  return NodeCentreFrom(BoardOriginFor(ReferenceWidth, ReferenceHeight), cell.column, cell.row);
}
