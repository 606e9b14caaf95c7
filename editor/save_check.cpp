// save_check.cpp: the refusals and the question before a level is written.
#include "editor/save_check.h"

#include <optional>

#include "level_library/proof.h"
#include "level_library/quick_refusal.h"
#include "level_library/safe_area.h"
#include "level_library/shipped_level_rules.h"
#include "level_library/solver.h"

namespace {

SaveVerdict Refuse(std::string message) {
  SaveVerdict verdict;
  verdict.message = std::move(message);
  return verdict;
}

// The author's picture when it forms this start's pieces, else the solver's arrangement.
Board SolvedGridFor(const EditorLevel& level, const Board& start, const SolveResult& result) {
  const LevelSource withPicture{level.name, level.picture, start};
  if (CheckSource(withPicture, NodePlaces::Anywhere)) {
    return level.picture;
  }
  return result.found.front();
}

// The first node that a display from 1280 x 720 up cuts, with the smallest such display; empty when
// every node lies inside the safe area.
std::string CutNodeWarning(const Board& start) {
  for (const GridCell& cell : NodeCells(start)) {
    if (const std::optional<Display> cutting = SmallestDisplayCutting(cell)) {
      return "A " + DisplayName(*cutting) + " display cuts the node at " + PositionText(cell) +
             ". ";
    }
  }
  return "";
}

}  // namespace

SaveVerdict JudgeSave(const EditorLevel& level, SearchControl* control) {
  const Board& start = StartOf(level);
  if (PieceMasks(start).empty()) {
    return Refuse("Nothing to save: the level has no pieces");
  }
  if (const Outcome<> formable = QuickCheck(start); !formable) {
    return Refuse("Not saved: " + formable.reason());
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
  if (const Outcome<> kept = CheckSource(verdict.source, NodePlaces::Anywhere); !kept) {
    return Refuse("Not saved: " + kept.reason());
  }
  // An author may make a level for their own large display, so a node that smaller displays cut
  // is a question, not a refusal.
  const std::string cut = CutNodeWarning(start);
  const bool ambiguous = result.solutions > 1;
  verdict.kind = ambiguous || !cut.empty() ? SaveVerdictKind::AskFirst : SaveVerdictKind::Ready;
  if (verdict.kind == SaveVerdictKind::AskFirst) {
    verdict.message =
        cut + (ambiguous ? "More than one arrangement forms this level. " : "") + "Save it anyway?";
  }
  return verdict;
}
