// board_pointing.cpp: picks the arm direction the author clicks on.
#include "editor/board_pointing.h"

#include <cmath>

#include "model/board.h"

namespace {

// A click closer than this to a node's centre points in no direction.
constexpr double CentreRadius = 14.0;

}  // namespace

std::optional<int> ArmTowardPointer(GridCell cell, std::int64_t x, std::int64_t y) {
  const ScreenPoint centre = NodeCentre(cell.column, cell.row);
  const double dx = static_cast<double>(x - centre.x);
  const double dy = static_cast<double>(y - centre.y);
  if (std::hypot(dx, dy) < CentreRadius) {
    return std::nullopt;
  }
  // The direction of each arm is the step to the neighbour it links with.
  int best = ArmBits[0];
  double bestCosine = -2.0;
  for (const int bit : ArmBits) {
    const GridCell next = NeighbourCell(cell.column, cell.row, bit);
    const ScreenPoint to = NodeCentre(next.column, next.row);
    const double stepX = static_cast<double>(to.x - centre.x);
    const double stepY = static_cast<double>(to.y - centre.y);
    const double cosine = (dx * stepX + dy * stepY) / std::hypot(stepX, stepY);
    if (cosine > bestCosine) {
      bestCosine = cosine;
      best = bit;
    }
  }
  return best;
}
