// centre.cpp: finds and applies the lattice translation that centres a board on the screen.
#include "level_library/centre.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <vector>

#include "level_library/safe_area.h"

namespace {

constexpr PixelPoint DoubledScreenMiddle{1920, 1080};

bool FitsAfterShift(const std::vector<Cell>& nodes, BoardShift shift) {
  return std::all_of(nodes.begin(), nodes.end(), [&](Cell cell) {
    return CellPlayable({cell.column + shift.columns, cell.row + shift.rows});
  });
}

std::int64_t DistanceToMiddle(PixelPoint doubledCentre) {
  const std::int64_t dx = doubledCentre.x - DoubledScreenMiddle.x;
  const std::int64_t dy = doubledCentre.y - DoubledScreenMiddle.y;
  return dx * dx + dy * dy;
}

}  // namespace

PixelPoint DoubledBoardCentre(const Board& board) {
  const std::vector<Cell> nodes = NodeCells(board);
  if (nodes.empty()) {
    return DoubledScreenMiddle;
  }
  PixelPoint low = CellCentre(nodes.front());
  PixelPoint high = low;
  for (const Cell& cell : nodes) {
    const PixelPoint centre = CellCentre(cell);
    low = {std::min(low.x, centre.x), std::min(low.y, centre.y)};
    high = {std::max(high.x, centre.x), std::max(high.y, centre.y)};
  }
  return {low.x + high.x, low.y + high.y};
}

BoardShift CentringShift(const Board& board) {
  const std::vector<Cell> nodes = NodeCells(board);
  const PixelPoint centre = DoubledBoardCentre(board);
  BoardShift best;
  std::int64_t bestDistance = DistanceToMiddle(centre);
  int bestMove = 0;
  for (int rows = -(LatticeRows - 1) / 2 * 2; rows < LatticeRows; rows += 2) {
    for (int columns = -(LatticeColumns - 1); columns < LatticeColumns; ++columns) {
      const BoardShift shift{columns, rows};
      if (shift == BoardShift{} || !FitsAfterShift(nodes, shift)) {
        continue;
      }
      // Every node moves by the same number of pixels, and so does the box's centre.
      const std::int64_t distance =
          DistanceToMiddle({centre.x + 2 * 150 * columns, centre.y + 2 * 150 * rows});
      const int move = std::abs(columns) + std::abs(rows);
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
  for (const Cell& cell : NodeCells(board)) {
    const Cell target{cell.column + shift.columns, cell.row + shift.rows};
    if (OnLattice(target)) {
      moved[target] = board[cell];
    }
  }
  return moved;
}

LevelSource CentreLevel(const LevelSource& level) {
  const BoardShift shift = CentringShift(level.start);
  LevelSource centred = level;
  centred.start = ShiftBoard(level.start, shift);
  if (level.solved != Board{}) {
    centred.solved = ShiftBoard(level.solved, shift);
  }
  return centred;
}
