// start_summary.h: what the solver says about a shuffled start: how many arrangements form it,
// how hard it is, and where two arrangements differ. Run on the editor's worker, under a control.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "editor/editor_level.h"
#include "level_library/search_control.h"

enum class Uniqueness { Unknown, Unique, Several, None };

struct StartSummary {
  Uniqueness uniqueness = Uniqueness::Unknown;  // Unknown when the search did not finish
  SearchEnd end = SearchEnd::Finished;          // how the proof ended
  // The solver's search effort, the level tool's difficulty measure; a lower bound when its search
  // did not finish.
  std::int64_t effort = 0;
  SearchEnd difficultyEnd = SearchEnd::Finished;
  // With Several: two arrangements that form the start, the author's picture first when it is one,
  // and the nodes whose pieces differ between them.
  Board first;
  Board second;
  std::vector<GridCell> differing;
  std::string refusal;  // why the start can be told to have no arrangement without a search
  // With Unique: how a person would solve it, as the grader says ("solved by reasoning", "needs 3
  // what-if steps", "needs guessing"); empty when the grader ran out of time.
  std::string verdict;
  bool operator==(const StartSummary&) const = default;
};
// The instant refusals (counting and deduction), then the proof and the difficulty.
StartSummary SummariseStart(const Board& start, const Board& picture, SearchControl& control);
