// start_summary.cpp: the solver's verdict on a start, for the status line and the marks.
#include "editor/start_summary.h"

#include <algorithm>

#include "level_library/grader.h"
#include "level_library/proof.h"
#include "level_library/quick_refusal.h"
#include "level_library/solver.h"

namespace {

// Two different arrangements, the author's picture first when it forms the start's pieces (it need
// not be among those the proof found), else the first two found.
void PickTwo(const SolveResult& result, const Board& start, const Board& picture,
             StartSummary& summary) {
  const bool pictureForms = Formed(picture) && NodeCells(picture) == NodeCells(start) &&
                            SortedMasks(picture) == SortedMasks(start);
  summary.first = pictureForms ? picture : result.found[0];
  for (const Board& found : result.found) {
    if (found != summary.first) {
      summary.second = found;
      break;
    }
  }
  summary.differing = DifferingNodes(summary.first, summary.second);
}

}  // namespace

StartSummary SummariseStart(const Board& start, const Board& picture, SearchControl& control) {
  StartSummary summary;
  if (const Outcome<> formable = QuickCheckInBareWords(start); !formable) {
    summary.uniqueness = Uniqueness::None;
    summary.refusal = formable.reason();
    return summary;
  }
  // The fast proof tells how many arrangements there are; the difficulty is the solver's effort,
  // a longer search of its own.
  const SolveResult proof = ProveArrangements(start, 2, &control);
  summary.end = proof.end;
  if (proof.solutions >= 2 && proof.found.size() >= 2) {
    summary.uniqueness = Uniqueness::Several;
    PickTwo(proof, start, picture, summary);
  } else if (proof.end != SearchEnd::Finished) {
    return summary;
  } else {
    summary.uniqueness = proof.solutions == 1 ? Uniqueness::Unique : Uniqueness::None;
  }
  if (summary.uniqueness != Uniqueness::None) {
    const SolveResult solved = SolveLevel(start, 2, &control);
    summary.difficultyEnd = solved.end;
    summary.effort = solved.explored;
  }
  if (summary.uniqueness == Uniqueness::Unique) {
    const Grade grade = GradeLevel(start, &control);
    if (grade.outcome == Grade::Outcome::Solved) {
      summary.verdict = GradeVerdict(grade);
    }
  }
  return summary;
}
