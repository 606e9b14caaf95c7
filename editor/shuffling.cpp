// shuffling.cpp: the editor's use of the level tool's scrambler, generator and solver.
#include "editor/shuffling.h"

#include "tools/levels/generator.h"
#include "tools/levels/solver.h"

StartSummary SummariseStart(const Board& start) {
  const SolveResult result = SolveLevel(start, 2);
  return {result.solutions == 1, result.explored};
}

std::string ShuffleLevel(EditorLevel& level) {
  if (PieceMasks(level.picture).empty()) {
    return "Nothing to shuffle: the level has no pieces";
  }
  if (!Formed(level.picture)) {
    return "Not shuffled: every piece of the picture must be complete first";
  }
  const Board start = Scramble(level.picture, level.shuffleSeed);
  ++level.shuffleSeed;
  if (Formed(start)) {
    return "Not shuffled: every arrangement of these pieces is formed";
  }
  level.start = start;
  return "";
}

std::string GenerateInto(EditorLevel& level, int pieces, std::uint32_t seed) {
  GeneratorSettings settings;
  settings.seed = seed;
  settings.pieces = pieces;
  // Two spare nodes, as the level tool's default settings have.
  settings.nodes = pieces + 2;
  const std::optional<GeneratedLevel> generated = GenerateLevel(settings);
  if (!generated) {
    return "No level of " + std::to_string(pieces) + " pieces came from seed " +
           std::to_string(seed);
  }
  level.name = "Generated from seed " + std::to_string(seed);
  level.picture = generated->level.solved;
  level.start = generated->level.start;
  level.shuffleSeed = seed;
  return "";
}
