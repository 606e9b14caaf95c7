// quick_refusal_test.cpp: the refusals found by counting, each certain: a refused board has no
// arrangement, and every shipped level passes.
#include <gtest/gtest.h>

#include <random>

#include "level_library/level_sources.h"
#include "level_library/level_text.h"
#include "level_library/quick_refusal.h"
#include "level_library/solver.h"
#include "tests/level_library/crafted_boards.h"

namespace {

TEST(QuickRefusal, RefusesBoardsThatCountingShowsCannotBeFormed) {
  struct Case {
    const char* what;
    Board board;
    const char* reason;  // empty when the board must pass
  };
  const Case cases[] = {
      {"a right arm without a left arm", Holding({{{5, 4}, 2}, {{6, 4}, 0}}),
       "1 piece has a right arm but 0 pieces have a left arm: every arm needs the opposite arm "
       "next door"},
      {"three right arms, one left arm", Holding({{{5, 4}, 2}, {{6, 4}, 18}, {{7, 4}, 2}}),
       "3 pieces have a right arm but 1 piece has a left arm: every arm needs the opposite arm "
       "next door"},
      {"diagonal arms on a single row", Holding({{{6, 4}, 1}, {{7, 4}, 8}}),
       "1 piece has arms pointing up-right but 0 nodes have neighbours there"},
      // Each direction alone has room, but no node has neighbours both left and right.
      {"a straight piece on a staircase",
       Holding({{{5, 4}, 2}, {{6, 4}, 18}, {{6, 5}, 16}, {{7, 5}, 0}}),
       "1 piece has arms pointing right and left but 0 nodes have neighbours there"},
      {"one link", Holding({{{5, 4}, 2}, {{6, 4}, 16}}), ""},
      {"a straight piece with room", Holding({{{5, 4}, 2}, {{6, 4}, 18}, {{7, 4}, 16}}), ""},
      {"nodes only", Holding({{{5, 4}, 0}, {{6, 4}, 0}}), ""},
  };
  for (const Case& c : cases) {
    const Outcome<> formable = QuickCheck(c.board);
    EXPECT_EQ(formable.reason(), c.reason) << c.what;
    EXPECT_EQ(formable.ok(), c.reason[0] == '\0') << c.what;
    if (!formable) {
      EXPECT_EQ(SolveLevel(c.board, 1).solutions, 0) << c.what;
    }
  }
}

TEST(QuickRefusal, PassesEveryShippedLevel) {
  for (int number = 1; number <= ShippedLevelCount; ++number) {
    const Outcome<LevelSource> parsed = LoadLevelSource(ShippedLevelSource(number));
    ASSERT_TRUE(parsed.ok()) << parsed.reason();
    const Outcome<> formable = QuickCheck(parsed->start);
    EXPECT_TRUE(formable.ok()) << "level " << number << ": " << formable.reason();
  }
}

// Random small boards: whatever is refused must have no arrangement at all.
TEST(QuickRefusal, RefusesOnlyBoardsWithoutArrangements) {
  std::mt19937 random(11);
  int refused = 0;
  for (int round = 0; round < 300; ++round) {
    Board board;
    for (int c = 5; c < 8; ++c) {
      for (int r = 3; r < 5; ++r) {
        board[{c, r}] = random() % 4 == 0 ? FreeNode : static_cast<int>(random() % 64);
      }
    }
    if (!QuickCheck(board)) {
      ++refused;
      EXPECT_EQ(SolveLevel(board, 1).solutions, 0) << "round " << round;
    }
  }
  EXPECT_GT(refused, 100);  // the rounds do reach the refusals
}

}  // namespace
