// shipped_level_rules.cpp: checks boards and sources against the rules of a shipped level.
#include "level_library/shipped_level_rules.h"

#include <algorithm>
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
