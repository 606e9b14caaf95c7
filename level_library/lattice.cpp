// lattice.cpp: the model's lattice rules in the tools' terms.
#include "level_library/lattice.h"

#include "model/board.h"

static_assert(LatticeColumns == GridColumns && LatticeRows == GridRows,
              "the tools' lattice is the model's grid");

bool OnLattice(Cell cell) {
  return cell.column >= 0 && cell.column < LatticeColumns && cell.row >= 0 &&
         cell.row < LatticeRows;
}

Cell ArmNeighbour(Cell cell, int bit) {
  const GridCell next = NeighbourCell(cell.column, cell.row, bit);
  return {static_cast<int>(next.column), static_cast<int>(next.row)};
}

PixelPoint CellCentre(Cell cell) {
  const ScreenPoint node = NodeCentreFrom(BoardOriginFor(1920, 1080), cell.column, cell.row);
  return {static_cast<int>(node.x), static_cast<int>(node.y)};
}
