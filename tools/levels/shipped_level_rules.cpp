// shipped_level_rules.cpp: checks boards and sources against the rules of a shipped level.
#include "tools/levels/shipped_level_rules.h"

#include <algorithm>

namespace {

// Gathers the broken rules of a level as messages. CheckSource first runs CheckBoard on the start
// board, then compares the start and solved grids position by position and piece by piece, so the
// start board's problems head its list. No check returns early, which lets one run report
// everything found.
std::string Where(Cell cell) {
  return "(" + std::to_string(cell.column) + ", " + std::to_string(cell.row) + ")";
}

std::vector<int> SortedMasks(const Board& board) {
  std::vector<int> masks = PieceMasks(board);
  std::sort(masks.begin(), masks.end());
  return masks;
}

}  // namespace

std::vector<std::string> CheckBoard(const Board& start) {
  std::vector<std::string> problems;
  for (int i = 0; i < LatticeCells; ++i) {
    const Cell cell = CellAt(i);
    const int value = start.cells[i];
    // This test and the range test below are independent, so one position can add two messages.
    if (value != NoNode && !CellWholeOn(cell, ReferenceDisplay)) {
      problems.push_back("node " + Where(cell) + " lies outside the screen of " +
                         DisplayName(ReferenceDisplay));
    }
    if (value < NoNode || value > 63) {
      problems.push_back("position " + Where(cell) + " holds " + std::to_string(value));
    }
  }
  // Formed is asked only about a board that has pieces; one without any gets just the first
  // message.
  if (PieceMasks(start).empty()) {
    problems.push_back("no pieces");
  } else if (Formed(start)) {
    problems.push_back("formed at the start");
  }
  return problems;
}

std::vector<std::string> CheckSource(const LevelSource& level) {
  std::vector<std::string> problems = CheckBoard(level.start);
  for (int i = 0; i < LatticeCells; ++i) {
    if ((level.start.cells[i] == NoNode) != (level.solved.cells[i] == NoNode)) {
      problems.push_back("solved and start grids differ in their nodes at " + Where(CellAt(i)));
    }
  }
  // Sorting drops the positions but keeps the counts: masks 5, 3, 5 match 3, 5, 5 but not 3, 5.
  if (SortedMasks(level.start) != SortedMasks(level.solved)) {
    problems.push_back("solved and start grids hold different pieces");
  }
  if (!Formed(level.solved)) {
    problems.push_back("the solved grid is not formed");
  }
  return problems;
}
