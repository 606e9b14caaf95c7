// shuffling.cpp: the editor's use of the level tool's scrambler, generator and solver.
#include "editor/shuffling.h"

#include "level_library/generator.h"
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
  if (const std::optional<std::string> why = QuickRefusal(start)) {
    summary.uniqueness = Uniqueness::None;
    summary.refusal = *why;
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
  return summary;
}

Outcome<> ShuffleLevel(EditorLevel& level) {
  if (PieceMasks(level.picture).empty()) {
    return Outcome<>::Failed("Nothing to shuffle: the level has no pieces");
  }
  if (!Formed(level.picture)) {
    return Outcome<>::Failed("Not shuffled: every piece of the picture must be complete first");
  }
  const Board start = Scramble(level.picture, level.shuffleSeed);
  ++level.shuffleSeed;
  if (Formed(start)) {
    return Outcome<>::Failed("Not shuffled: every arrangement of these pieces is formed");
  }
  level.start = start;
  return {};
}

Outcome<> GenerateInto(EditorLevel& level, int pieces, std::uint32_t seed, SearchControl& control) {
  GeneratorSettings settings;
  settings.seed = seed;
  settings.pieces = pieces;
  // Two spare nodes, as the level tool's default settings have.
  settings.nodes = pieces + 2;
  const std::optional<GeneratedLevel> generated = GenerateLevel(settings, &control);
  if (!generated) {
    return Outcome<>::Failed("No level of " + std::to_string(pieces) + " pieces came from seed " +
                             std::to_string(seed));
  }
  level.name = "Generated from seed " + std::to_string(seed);
  level.picture = generated->level.solved;
  level.start = generated->level.start;
  level.shuffleSeed = seed;
  return {};
}

std::optional<Board> FindPicture(const Board& start, SearchControl& control) {
  const SolveResult result = SolveLevel(start, 1, &control);
  if (result.found.empty()) {
    return std::nullopt;
  }
  return result.found.front();
}
