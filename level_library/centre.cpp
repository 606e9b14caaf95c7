// centre.cpp: finds and applies the lattice translation that centres a board on the screen.
#include "level_library/centre.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <vector>

#include "level_library/safe_area.h"
#include "model/screen_geometry.h"

namespace {

// Centres are kept doubled so that low + high needs no halving: edges at 100 and 175 give 275, not
// 137.5. The reference size is itself twice the screen's middle.
constexpr ScreenPoint DoubledScreenMiddle{ReferenceWidth, ReferenceHeight};

bool FitsAfterShift(const std::vector<GridCell>& nodes, BoardShift shift) {
  return std::all_of(nodes.begin(), nodes.end(), [&](GridCell cell) {
    return CellPlayable({cell.column + shift.columns, cell.row + shift.rows});
  });
}

std::int64_t DistanceToMiddle(ScreenPoint doubledCentre) {
  const std::int64_t dx = doubledCentre.x - DoubledScreenMiddle.x;
  const std::int64_t dy = doubledCentre.y - DoubledScreenMiddle.y;
  // The squared distance is enough, as it is only compared.
  return dx * dx + dy * dy;
}

}  // namespace

ScreenPoint DoubledBoardCentre(const Board& board) {
  const std::vector<GridCell> nodes = NodeCells(board);
  if (nodes.empty()) {
    // An empty board counts as centred: its distance is 0, which no shift can beat, so
    // CentringShift returns no move.
    return DoubledScreenMiddle;
  }
  ScreenPoint low = ReferenceNodeCentre(nodes.front());
  ScreenPoint high = low;
  for (const GridCell& cell : nodes) {
    const ScreenPoint centre = ReferenceNodeCentre(cell);
    low = {std::min(low.x, centre.x), std::min(low.y, centre.y)};
    high = {std::max(high.x, centre.x), std::max(high.y, centre.y)};
  }
  return {low.x + high.x, low.y + high.y};
}

BoardShift CentringShift(const Board& board) {
  const std::vector<GridCell> nodes = NodeCells(board);
  const ScreenPoint centre = DoubledBoardCentre(board);
  BoardShift best;
  std::int64_t bestDistance = DistanceToMiddle(centre);
  int bestMove = 0;
  // Rows move in twos, so each node keeps its row parity. With 10 rows, -9 / 2 truncates to -4 and
  // the search runs from -8 to 8.
  for (int rows = -static_cast<int>(GridRows - 1) / 2 * 2; rows < GridRows; rows += 2) {
    for (int columns = -static_cast<int>(GridColumns - 1); columns < GridColumns; ++columns) {
      const BoardShift shift{columns, rows};
      // Staying put is already the starting best and is not tested for fit, so a board that fits
      // nowhere else keeps its place.
      if (shift == BoardShift{} || !FitsAfterShift(nodes, shift)) {
        continue;
      }
      // Every node moves by the same number of pixels, and so does the box's centre.
      const std::int64_t distance = DistanceToMiddle(
          {centre.x + 2 * LatticePitch * columns, centre.y + 2 * LatticePitch * rows});
      const int move = std::abs(columns) + std::abs(rows);
      // At equal distance the shorter move wins, so a board is not moved without gain; if the
      // moves are equal too, the first one found stays.
      if (distance < bestDistance || (distance == bestDistance && move < bestMove)) {
        best = shift;
        bestDistance = distance;
        bestMove = move;
      }
    }
  }
  return best;
}

Board ShiftBoard(const Board& board, BoardShift shift) {
  Board moved;
  for (const GridCell& cell : NodeCells(board)) {
    const GridCell target{cell.column + shift.columns, cell.row + shift.rows};
    // A node pushed off the lattice is dropped along with its piece.
    if (OnLattice(target)) {
      moved[target] = board[cell];
    }
  }
  return moved;
}

LevelSource CentreLevel(const LevelSource& level) {
  // The shift is found on the start alone and applied to both layouts, which keeps their nodes the
  // same.
  const BoardShift shift = CentringShift(level.start);
  LevelSource centred = level;
  centred.start = ShiftBoard(level.start, shift);
  if (level.solved != Board{}) {
    centred.solved = ShiftBoard(level.solved, shift);
  }
  return centred;
}
