// shuffling.h: shuffling the formed picture into a start, generating a new picture, and what the
// solver says about a start.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "editor/editor_level.h"

struct StartSummary {
  bool unique = false;      // exactly one arrangement forms it (identical pieces counted once)
  std::int64_t effort = 0;  // the solver's search effort: the level tool's difficulty measure
  bool operator==(const StartSummary&) const = default;
};
StartSummary SummariseStart(const Board& start);

// Shuffles the pieces of a formed picture over its nodes, from the level's shuffle seed, into a
// start that is not formed, and moves the seed on. Empty `error` on success.
std::string ShuffleLevel(EditorLevel& level);

// A new picture of `pieces` pieces from `seed`, as the level tool's generator makes them, with its
// shuffled start. Empty `error` on success.
std::string GenerateInto(EditorLevel& level, int pieces, std::uint32_t seed);
