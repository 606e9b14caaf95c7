// save_check.cpp: the refusals and the question before a level is written.
#include "editor/save_check.h"

#include "tools/levels/proof.h"
#include "tools/levels/quick_refusal.h"
#include "tools/levels/shipped_level_rules.h"
#include "tools/levels/solver.h"

namespace {

std::string Where(Cell cell) {
  return "(" + std::to_string(cell.column) + ", " + std::to_string(cell.row) + ")";
}

SaveVerdict Refuse(std::string message) {
  SaveVerdict verdict;
  verdict.message = std::move(message);
  return verdict;
}

// The author's picture when it forms this start's pieces, else the solver's arrangement.
Board SolvedGridFor(const EditorLevel& level, const Board& start, const SolveResult& result) {
  const LevelSource withPicture{level.name, level.picture, start};
  if (CheckSource(withPicture).empty()) {
    return level.picture;
  }
  return result.found.front();
}

}  // namespace

SaveVerdict JudgeSave(const EditorLevel& level, SearchControl* control) {
  const Board& start = StartOf(level);
  if (PieceMasks(start).empty()) {
    return Refuse("Nothing to save: the level has no pieces");
  }
  for (const Cell& cell : NodeCells(start)) {
    if (!CellPlayable(cell)) {
      return Refuse("Not saved: " + Where(cell) + " lies outside the playable lattice");
    }
  }
  if (const std::optional<std::string> why = QuickRefusal(start)) {
    return Refuse("Not saved: " + *why);
  }
  const SolveResult result = ProveArrangements(start, 2, control);
  if (result.end != SearchEnd::Finished && result.solutions < 2) {
    // Stopped before it could tell: nothing is saved as proven.
    SaveVerdict verdict = Refuse("");
    verdict.searchEnd = result.end;
    return verdict;
  }
  if (result.solutions == 0) {
    return Refuse("Not saved: no arrangement of these pieces is formed");
  }
  if (Formed(start)) {
    return Refuse("Not saved: the level is formed at its start (S shuffles it)");
  }
  SaveVerdict verdict;
  verdict.source = {level.name, SolvedGridFor(level, start, result), start};
  const std::vector<std::string> problems = CheckSource(verdict.source);
  if (!problems.empty()) {
    return Refuse("Not saved: " + problems.front());
  }
  verdict.kind = result.solutions > 1 ? SaveVerdictKind::AskFirst : SaveVerdictKind::Ready;
  if (verdict.kind == SaveVerdictKind::AskFirst) {
    verdict.message = "More than one arrangement forms this level. Save it anyway?";
  }
  return verdict;
}
