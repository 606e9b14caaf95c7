// lattice.cpp: the model's lattice rules in the tools' terms, and the playable part of the lattice.
#include "tools/levels/lattice.h"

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

namespace {

struct Box {
  int left, top, right, bottom;
};

bool Overlaps(Box a, Box b) {
  return a.left <= b.right && b.left <= a.right && a.top <= b.bottom && b.top <= a.bottom;
}

// The corner captions on a 1920 x 1080 display: the level caption and the version caption.
constexpr Box LevelCaption{20, 16, 200, 60};
constexpr Box VersionCaption{20, 1045, 200, 1065};

}  // namespace

bool CellPlayable(Cell cell) {
  const int lastColumn = cell.row % 2 == 0 ? 13 : 12;
  if (cell.row < 1 || cell.row > 7 || cell.column < 1 || cell.column > lastColumn) {
    return false;
  }
  const PixelPoint centre = CellCentre(cell);
  const Box pickUp{centre.x - 60, centre.y - 60, centre.x + 60, centre.y + 60};
  return !Overlaps(pickUp, LevelCaption) && !Overlaps(pickUp, VersionCaption);
}
