// shuffling.h: shuffling the formed picture into a start, generating a new picture, and what the
// solver says about a start. The searches here run on the editor's worker, under a control.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "editor/editor_level.h"
#include "level_library/search_control.h"
#include "platform/system/outcome.h"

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
  bool operator==(const StartSummary&) const = default;
};
StartSummary SummariseStart(const Board& start, const Board& picture, SearchControl& control);

// Shuffles the pieces of a formed picture over its nodes, from the level's shuffle seed, into a
// start that is not formed, and moves the seed on; or says why there is no such start.
Outcome<> ShuffleLevel(EditorLevel& level);

// A new picture of `pieces` pieces from `seed`, as the level tool's generator makes them, with its
// shuffled start; or says that none came from the seed.
Outcome<> GenerateInto(EditorLevel& level, int pieces, std::uint32_t seed, SearchControl& control);

// The formed picture of a start that came without one: the solver's first arrangement; none when
// there is none or the search stopped first.
std::optional<Board> FindPicture(const Board& start, SearchControl& control);
