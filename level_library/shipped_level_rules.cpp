// shipped_level_rules.cpp: checks boards and sources against the rules of a shipped level.
#include "level_library/shipped_level_rules.h"

#include <algorithm>
#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace {

// The nodes in screen half-cells (two per column, odd rows one further right) and rows, moved so
// that the smallest of each is 0, in order.
std::vector<std::pair<std::int64_t, std::int64_t>> ShapeOf(const Board& board) {
  std::vector<std::pair<std::int64_t, std::int64_t>> points;
  for (const GridCell& cell : NodeCells(board)) {
    points.emplace_back(2 * cell.column + cell.row % 2, cell.row);
  }
  if (points.empty()) {
    return points;
  }
  std::int64_t left = points.front().first;
  std::int64_t top = points.front().second;
  for (const auto& [x, y] : points) {
    left = std::min(left, x);
    top = std::min(top, y);
  }
  for (auto& [x, y] : points) {
    x -= left;
    y -= top;
  }
  std::sort(points.begin(), points.end());
  return points;
}

}  // namespace

Outcome<> CheckNodePlaces(const Board& board) {
  std::vector<std::string> problems;
  for (const GridCell& cell : NodeCells(board)) {
    if (const std::optional<Display> cutting = LargestDisplayCutting(cell)) {
      problems.push_back("node " + PositionText(cell) + " lies outside the safe area: a " +
                         DisplayName(*cutting) + " display cuts it");
    }
  }
  return Outcome<>::FromReasons(std::move(problems));
}

bool SameShape(const Board& a, const Board& b) {
  return ShapeOf(a) == ShapeOf(b);
}

double ShapeOverlap(const Board& a, const Board& b) {
  const auto pointsA = ShapeOf(a);
  const auto pointsB = ShapeOf(b);
  if (pointsA.empty() && pointsB.empty()) {
    return 0;
  }
  // In half-cell columns every node's column has its row's parity, so the difference of any two
  // nodes is a move along the lattice. Each pair of nodes votes for the move that lays one on the
  // other; the move with the most votes shares the most nodes.
  std::map<std::pair<std::int64_t, std::int64_t>, std::int64_t> shared;
  std::int64_t most = 0;
  for (const auto& [ax, ay] : pointsA) {
    for (const auto& [bx, by] : pointsB) {
      most = std::max(most, ++shared[{ax - bx, ay - by}]);
    }
  }
  const auto all = static_cast<std::int64_t>(pointsA.size() + pointsB.size()) - most;
  return static_cast<double>(most) / static_cast<double>(all);
}

Outcome<> CheckBoard(const Board& start, NodePlaces places) {
  std::vector<std::string> problems;
  if (places == NodePlaces::SafeArea) {
    problems = CheckNodePlaces(start).reasons();
  }
  for (std::int64_t i = 0; i < GridCells; ++i) {
    const GridCell cell = CellAt(i);
    const int value = start.cells[i];
    if (value < NoNode || value > 63) {
      problems.push_back("position " + PositionText(cell) + " holds " + std::to_string(value));
    }
  }
  if (PieceMasks(start).empty()) {
    problems.push_back("no pieces");
  } else if (Formed(start)) {
    problems.push_back("formed at the start");
  }
  return Outcome<>::FromReasons(std::move(problems));
}

Outcome<> CheckSource(const LevelSource& level, NodePlaces places) {
  std::vector<std::string> problems = CheckBoard(level.start, places).reasons();
  for (std::int64_t i = 0; i < GridCells; ++i) {
    if ((level.start.cells[i] == NoNode) != (level.solved.cells[i] == NoNode)) {
      problems.push_back("solved and start grids differ in their nodes at " +
                         PositionText(CellAt(i)));
    }
  }
  if (SortedMasks(level.start) != SortedMasks(level.solved)) {
    problems.push_back("solved and start grids hold different pieces");
  }
  if (!Formed(level.solved)) {
    problems.push_back("the solved grid is not formed");
  }
  return Outcome<>::FromReasons(std::move(problems));
}
