// lattice.cpp: neighbours, partner arms and the playable part of the lattice.
#include "tools/levels/lattice.h"

bool OnLattice(Cell cell) {
  return cell.column >= 0 && cell.column < LatticeColumns && cell.row >= 0 &&
         cell.row < LatticeRows;
}

Cell ArmNeighbour(Cell cell, int bit) {
  const int evenRow = (cell.row + 1) % 2;  // even rows lie half a step left of odd rows
  const int c = cell.column;
  const int r = cell.row;
  switch (bit) {
    case 1:
      return {c - evenRow + 1, r - 1};
    case 2:
      return {c + 1, r};
    case 4:
      return {c - evenRow + 1, r + 1};
    case 8:
      return {c - evenRow, r + 1};
    case 16:
      return {c - 1, r};
    case 32:
      return {c - evenRow, r - 1};
    default:
      return cell;
  }
}

int PartnerArm(int bit) {
  switch (bit) {
    case 1:
      return 8;
    case 2:
      return 16;
    case 4:
      return 32;
    case 8:
      return 1;
    case 16:
      return 2;
    case 32:
      return 4;
    default:
      return 0;
  }
}

PixelPoint CellCentre(Cell cell) {
  return {(cell.row % 2) * 75 + cell.column * 150 - 90, cell.row * 150 - 60};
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
