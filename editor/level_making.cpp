// level_making.cpp: the editor's use of the level tool's scrambler, generator and solver.
#include "editor/level_making.h"

#include "level_library/generator.h"
#include "level_library/safe_area.h"
#include "level_library/solver.h"

// Makes boards through the level library and turns its refusals into reasons the author can read.
// Both functions that change a level assign its picture and start only after the new result is
// accepted, so a failure leaves those as they were. GenerationCheck and GenerateInto both take the
// node count from NodesForPieces, so the size checked is the size generated.
Outcome<> ShuffleLevel(EditorLevel& level) {
  if (PieceMasks(level.picture).empty()) {
    return Outcome<>::Failed("Nothing to shuffle: the level has no pieces");
  }
  if (!Formed(level.picture)) {
    return Outcome<>::Failed("Not shuffled: every piece of the picture must be complete first");
  }
  const Board start = Scramble(level.picture, level.shuffleSeed);
  // Moved on before the check below, so a refused shuffle uses up its seed too: after a try with
  // seed 7, the next one scrambles with 8.
  ++level.shuffleSeed;
  if (Formed(start)) {
    return Outcome<>::Failed("Not shuffled: every arrangement of these pieces is formed");
  }
  level.start = start;
  return {};
}

int LargestPieceCount() {
  return SafeAreaSize();
}

Outcome<> GenerationCheck(int pieces) {
  return GenerationSizeCheck(NodesForPieces(pieces), pieces);
}

Outcome<> GenerateInto(EditorLevel& level, int pieces, std::uint32_t seed, SearchControl& control) {
  GeneratorSettings settings;
  settings.seed = seed;
  settings.pieces = pieces;
  settings.nodes = NodesForPieces(pieces);
  const std::optional<GeneratedLevel> generated = GenerateLevel(settings, &control);
  if (!generated) {
    return Outcome<>::Failed("No level of " + std::to_string(pieces) + " pieces came from seed " +
                             std::to_string(seed) + ": no layout tried was unique; another seed " +
                             "may give one");
  }
  level.name = "Generated from seed " + std::to_string(seed);
  level.picture = generated->level.solved;
  level.start = generated->level.start;
  level.shuffleSeed = seed;
  return {};
}

std::optional<Board> FindPicture(const Board& start, SearchControl& control) {
  const SolveResult result = SolveLevel(start, 1, &control);
  // A caller that must tell a stopped search from a start without an arrangement has to ask
  // elsewhere: both return none.
  if (result.found.empty()) {
    return std::nullopt;
  }
  return result.found.front();
}
