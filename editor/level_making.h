// level_making.h: the pictures and starts the editor makes with the level library: a shuffled start
// from the formed picture, a generated level, and the formed picture of a start that came alone.
// The searches here run on the editor's worker, under a control.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "editor/editor_level.h"
#include "level_library/search_control.h"
#include "platform/system/outcome.h"

// Shuffles the pieces of a formed picture over its nodes, from the level's shuffle seed, into a
// start that is not formed, and moves the seed on; or says why there is no such start.
Outcome<> ShuffleLevel(EditorLevel& level);

// The most pieces a generated level may have: one on every position of the safe area.
int LargestPieceCount();
// Done when a level of `pieces` pieces can be generated in the safe area; otherwise why not.
Outcome<> GenerationCheck(int pieces);
// A new picture of `pieces` pieces from `seed`, as the level tool's generator makes them (with two
// spare nodes while the safe area has room), with its shuffled start; or says that none came from
// the seed.
Outcome<> GenerateInto(EditorLevel& level, int pieces, std::uint32_t seed, SearchControl& control);

// The formed picture of a start that came without one: the solver's first arrangement; none when
// there is none or the search stopped first. The instant refusals are the caller's, before this.
std::optional<Board> FindPicture(const Board& start, SearchControl& control);
