// proof_test.cpp: the fast proof counts exactly what the solver counts, on the shipped levels and
// on crafted and generated boards, and the generator makes the same levels with either.
#include <gtest/gtest.h>

#include <random>

#include "level_library/generator.h"
#include "level_library/level_sources.h"
#include "level_library/level_text.h"
#include "level_library/proof.h"
#include "level_library/show.h"
#include "level_library/solver.h"
#include "tests/level_library/crafted_boards.h"

namespace {

// Both searches count the same arrangements up to the limit, and all they find are formed.
void ExpectSameCount(const Board& board, int limit, const std::string& what) {
  const SolveResult solved = SolveLevel(board, limit);
  const SolveResult proved = ProveArrangements(board, limit);
  EXPECT_EQ(proved.solutions, solved.solutions) << what << "\n" << ShowBoard(board);
  EXPECT_EQ(proved.stoppedAtLimit, solved.stoppedAtLimit) << what;
  for (const Board& found : proved.found) {
    EXPECT_TRUE(Formed(found)) << what << "\n" << ShowBoard(found);
    EXPECT_EQ(NodeCells(found).size(), NodeCells(board).size()) << what;
  }
}

TEST(Proof, CountsWhatTheSolverCountsOnEveryShippedLevel) {
  for (int number = 1; number <= ShippedLevelCount; ++number) {
    const Outcome<LevelSource> parsed = LoadLevelSource(ShippedLevelSource(number));
    ASSERT_TRUE(parsed.ok()) << parsed.reason();
    ExpectSameCount(parsed->start, 10, "level " + std::to_string(number));
  }
}

TEST(Proof, CountsWhatTheSolverCountsOnCraftedBoards) {
  // Pairs of linked pieces loose in a block of free nodes: many arrangements, counted in full.
  Board loose;
  for (int c = 3; c < 9; ++c) {
    for (int r = 2; r < 6; ++r) {
      loose[{c, r}] = FreeNode;
    }
  }
  loose[{3, 2}] = 2;
  loose[{4, 2}] = 16;
  loose[{5, 2}] = 2;
  loose[{6, 2}] = 16;
  loose[{3, 3}] = 4;
  loose[{3, 4}] = 32;
  ExpectSameCount(loose, 1 << 30, "loose pairs");
  ExpectSameCount(loose, 7, "loose pairs, stopped at 7");

  const Board unformable = UnformableThirtyNodes();
  EXPECT_EQ(ProveArrangements(unformable, 2).solutions, 0);
  ExpectSameCount(unformable, 2, "unformable");

  // Random small boards: most have no arrangement, some have several.
  std::mt19937 random(5);
  for (int round = 0; round < 200; ++round) {
    Board board;
    for (int c = 5; c < 8; ++c) {
      for (int r = 3; r < 6; ++r) {
        const int arms = static_cast<int>(random() % 64);
        board[{c, r}] = random() % 3 == 0 ? FreeNode : arms & static_cast<int>(random() % 64);
      }
    }
    ExpectSameCount(board, 100, "random board " + std::to_string(round));
  }
}

TEST(Proof, GeneratorMakesTheSameLevelsWithEitherSearch) {
  for (std::uint32_t seed : {1u, 9u, 23u}) {
    GeneratorSettings settings;
    settings.seed = seed;
    settings.nodes = 22;
    settings.pieces = 19;
    settings.repairs = 3;
    const auto fast = GenerateLevel(settings);
    settings.fastProof = false;
    const auto reference = GenerateLevel(settings);
    ASSERT_TRUE(fast && reference) << "seed " << seed;
    EXPECT_EQ(fast->level.start, reference->level.start) << "seed " << seed;
    EXPECT_EQ(SolveLevel(fast->level.start, 2).solutions, 1) << "seed " << seed;
    ExpectSameCount(fast->level.start, 10, "generated from seed " + std::to_string(seed));
  }
}

// A control already cancelled, or out of time, stops either search at its first step however
// small the board: a caller that gave no time gets no answer it did not pay for.
TEST(Proof, ASearchStartedStoppedEndsAtItsFirstStep) {
  const Board pair = Holding({{{5, 4}, 2}, {{6, 4}, 16}});
  struct Case {
    const char* what;
    bool cancelled;
    SearchEnd end;
  };
  const Case cases[] = {{"cancelled", true, SearchEnd::Cancelled},
                        {"out of time", false, SearchEnd::OutOfTime}};
  for (const Case& c : cases) {
    SearchControl control;
    control.cancelled = c.cancelled;
    SetBudget(control, c.cancelled ? 600.0 : 0.0);
    const SolveResult solved = SolveLevel(pair, 2, &control);
    const SolveResult proved = ProveArrangements(pair, 2, &control);
    EXPECT_EQ(solved.end, c.end) << c.what;
    EXPECT_EQ(proved.end, c.end) << c.what;
    EXPECT_EQ(solved.solutions, 0) << c.what;
    EXPECT_EQ(proved.solutions, 0) << c.what;
  }
}

}  // namespace
