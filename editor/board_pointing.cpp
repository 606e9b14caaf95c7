// board_pointing.cpp: picks the arm direction the author clicks on.
#include "editor/board_pointing.h"

#include <cmath>

#include "model/board_geometry.h"

namespace {

// A click closer than this to a node's centre points in no direction.
constexpr double CentreRadius = 14.0;
// A click this close to the middle of an edge means the link; the middle lies half a lattice
// step (75 px) from each end, clear of the arm clicks made nearer a node.
constexpr double EdgeMiddleRadius = 24.0;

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

std::optional<LatticeEdge> EdgeUnderPointer(const Board& board, std::int64_t x, std::int64_t y) {
  for (const GridCell& cell : NodeCells(board)) {
    const ScreenPoint centre = NodeCentre(cell.column, cell.row);
    for (const int bit : ArmBits) {
      const GridCell next = ArmNeighbour(cell, bit);
      if (!OnLattice(next) || board[next] == NoNode) {
        continue;
      }
      const ScreenPoint to = NodeCentre(next.column, next.row);
      const double middleX = static_cast<double>(centre.x + to.x) / 2;
      const double middleY = static_cast<double>(centre.y + to.y) / 2;
      if (std::hypot(static_cast<double>(x) - middleX, static_cast<double>(y) - middleY) <
          EdgeMiddleRadius) {
        return LatticeEdge{cell, bit};
      }
    }
  }
  return std::nullopt;
}
