// board_geometry.cpp: where the lattice lies on the screen and which way each arm points.
#include "model/board_geometry.h"

#include "model/screen_geometry.h"

BoardOriginValues BoardOrigin;
ArmOffsetTables ArmOffsetTable;

BoardOriginValues BoardOriginFor(std::int64_t screenWidth, std::int64_t screenHeight) {
  // C++ division truncates toward zero, as the layout requires for odd size differences.
  return {(ReferenceWidth - screenWidth) / 2 + 90, (ReferenceHeight - screenHeight) / 2 + 60};
}

void InitBoardGeometry(std::int64_t screenWidth, std::int64_t screenHeight) {
  BoardOrigin = BoardOriginFor(screenWidth, screenHeight);
  ArmOffsetTable = {};
  for (const ArmPlacement& arm : ArmPlacements) {
    ArmOffsetTable.dx[arm.bit] = arm.dx;
    ArmOffsetTable.dy[arm.bit] = arm.dy;
  }
}

ScreenPoint ArmOffset(std::int64_t bit) {
  const ArmPlacement* arm = ArmPlacementOf(bit);
  return arm != nullptr ? ScreenPoint{arm->dx, arm->dy} : ScreenPoint{};
}

ScreenPoint NodeCentreFrom(const BoardOriginValues& origin, std::int64_t column, std::int64_t row) {
  // Odd rows sit half a cell to the right. The remainder keeps the sign of the row, so a slot that
  // a corrupt file puts on a negative row is drawn where the same formula puts it.
  return {(row % 2) * OddRowShift + column * LatticePitch - origin.OriginX,
          row * LatticePitch - origin.OriginY};
}

ScreenPoint NodeCentre(std::int64_t column, std::int64_t row) {
  return NodeCentreFrom(BoardOrigin, column, row);
}

GridCell NeighbourCell(std::int64_t column, std::int64_t row, std::int64_t bit) {
  // shift is 1 on even rows and 0 on odd rows: the diagonals of an even row lean to the left.
  const std::int64_t shift = (row + 1) % 2;
  switch (bit) {
    case 1:
      return {column - shift + 1, row - 1};
    case 2:
      return {column + 1, row};
    case 4:
      return {column - shift + 1, row + 1};
    case 8:
      return {column - shift, row + 1};
    case 16:
      return {column - 1, row};
    case 32:
      return {column - shift, row - 1};
    default:
      return {column, row};
  }
}

std::int64_t PartnerBit(std::int64_t bit) {
  const ArmPlacement* arm = ArmPlacementOf(bit);
  return arm != nullptr ? arm->partner : 0;
}
