// solver_test.cpp: the solver on small boards whose answers are known by hand.
#include <gtest/gtest.h>

#include "tools/levels/show.h"
#include "tools/levels/solver.h"

namespace {

// A row of nodes on row 4 from column 5, holding the given pieces (0 for a free node).
Board Row(std::vector<int> cells) {
  Board board;
  for (std::size_t i = 0; i < cells.size(); ++i) {
    board[{5 + static_cast<int>(i), 4}] = cells[i];
  }
  return board;
}

TEST(Solver, CountsKnownAnswers) {
  struct Case {
    const char* what;
    Board board;
    int solutions;
  };
  Board rhombus;  // (6,3) (7,3) over (6,4) (7,4): a ring of four links
  rhombus[{6, 3}] = 17;
  rhombus[{7, 3}] = 24;
  rhombus[{6, 4}] = 3;
  rhombus[{7, 4}] = 10;
  Board noPartner;  // an up-right arm on the top row of the board has nothing to link with
  noPartner[{6, 4}] = 1;
  noPartner[{7, 4}] = 8;
  const Case cases[] = {
      {"two right arms never link", Row({2, 2, 0}), 0},
      {"one link, one way to place it", Row({16, 2}), 1},
      {"one link, two places along a row of three", Row({2, 0, 16}), 2},
      {"identical middle pieces count once", Row({18, 16, 2, 18}), 1},
      {"a ring of four links", rhombus, 1},
      {"diagonal arms with no diagonal neighbour", noPartner, 0},
  };
  for (const Case& c : cases) {
    const SolveResult result = SolveLevel(c.board, 100);
    EXPECT_EQ(result.solutions, c.solutions) << c.what;
    for (const Board& found : result.found) {
      EXPECT_TRUE(Formed(found)) << c.what << "\n" << ShowBoard(found);
    }
  }
}

TEST(Solver, StopsAtTheLimit) {
  // Two separate pairs on a row of six: the pairs fit in several places.
  const SolveResult all = SolveLevel(Row({2, 16, 2, 16, 0, 0}), 100);
  ASSERT_GT(all.solutions, 2);
  const SolveResult limited = SolveLevel(Row({2, 16, 2, 16, 0, 0}), 2);
  EXPECT_EQ(limited.solutions, 2);
  EXPECT_TRUE(limited.stoppedAtLimit);
}

}  // namespace
