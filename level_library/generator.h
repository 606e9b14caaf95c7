// generator.h: makes new levels from a seed: a solved layout with a unique solution, scrambled.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "level_library/board.h"
#include "level_library/grade_aim.h"
#include "level_library/search_control.h"
#include "platform/system/outcome.h"

struct GeneratorSettings {
  std::uint32_t seed = 1;
  int nodes = 12;       // nodes on the board
  int pieces = 10;      // pieces (nodes - pieces are spare nodes)
  int extraLinks = 30;  // percent of the remaining possible links added beyond a spanning tree
  int attempts = 400;   // layouts tried before giving up
  // Prove each layout unique with ProveArrangements; false proves with SolveLevel, the reference
  // the benchmarks and tests compare it with. Either way the same seed gives the same level.
  bool fastProof = true;
  // Times an ambiguous layout is mended by linking two neighbouring pieces where a second
  // arrangement differs from it, before the attempt is given up. Large boards are rarely unique
  // at first, so this is what makes them at all; 0 keeps each seed's level as it was before
  // mending existed (the level tool's default, so that its "made by" lines still make the level).
  int repairs = 20;
  // The cells a level may use; empty means CellPlayable.
  std::function<bool(GridCell)> area;
  // When set, a unique layout whose grade misses the aim is passed over like an ambiguous one.
  std::optional<GradeAim> aim;
};

struct GeneratedLevel {
  LevelSource level;
  std::int64_t proofEffort = 0;  // the `explored` of the proof that the solution is unique
  std::optional<Grade> grade;    // the level's grade, when the settings aim at one
};

// A level whose solution is unique (identical pieces counted once) and whose start has few
// complete pieces; nothing when no attempt gives a unique layout. With a control, nothing also when
// it is cancelled or its deadline passes before a level is proven (StopReason tells which); the
// effort of every attempt's proof is added to its `explored`.
std::optional<GeneratedLevel> GenerateLevel(const GeneratorSettings& settings,
                                            SearchControl* control = nullptr);

// The nodes a level of `pieces` pieces is generated on when none are asked for: two spare nodes
// when the safe area has room for them, else every position it holds.
int NodesForPieces(int pieces);
// Done when a level of `pieces` pieces on `nodes` nodes can be generated in the safe area;
// otherwise why not (too few pieces, fewer nodes than pieces, more than it holds, naming the
// largest).
Outcome<> GenerationSizeCheck(int nodes, int pieces);
// A generator area of exactly the nodes of `shape`: with `nodes` set to their count, the level
// uses every one of them, so a level maker picks the shape and the generator the pieces.
std::function<bool(GridCell)> ShapeArea(const Board& shape);

// Scrambles a solved layout over its nodes so that few pieces start complete and it is not formed.
Board Scramble(const Board& solved, std::uint32_t seed);
