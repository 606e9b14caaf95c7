// solver_test.cpp: the solver on small boards whose answers are known by hand.
#include <gtest/gtest.h>

#include "level_library/generator.h"
#include "level_library/shipped_level_rules.h"
#include "level_library/show.h"
#include "level_library/solver.h"
#include "tests/level_library/crafted_boards.h"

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

// A block of free nodes, `columns` by `rows` from (3,2), holding `pairs` linked left-right pairs:
// the pairs fit in very many places, so counting every arrangement takes a long search.
Board LoosePairs(int columns, int rows, int pairs) {
  Board board;
  for (int c = 0; c < columns; ++c) {
    for (int r = 0; r < rows; ++r) {
      board[{3 + c, 2 + r}] = FreeNode;
    }
  }
  for (int p = 0; p < pairs; ++p) {
    board[{3 + 2 * (p % (columns / 2)), 2 + p / (columns / 2)}] = 2;
    board[{4 + 2 * (p % (columns / 2)), 2 + p / (columns / 2)}] = 16;
  }
  return board;
}

TEST(Solver, AControlThatAllowsTheWholeSearchChangesNothingAndSeesAllTheEffort) {
  const Board board = LoosePairs(6, 4, 4);
  const SolveResult plain = SolveLevel(board, 1 << 30);
  SearchControl control;
  const SolveResult watched = SolveLevel(board, 1 << 30, &control);
  EXPECT_EQ(watched.end, SearchEnd::Finished);
  EXPECT_EQ(watched.solutions, plain.solutions);
  EXPECT_EQ(watched.explored, plain.explored);
  EXPECT_GT(plain.explored, 10000);  // long enough for the control to be looked at many times
  EXPECT_EQ(control.explored.load(), plain.explored);
}

TEST(Solver, StopsSoonWhenCancelledOrOutOfTime) {
  const Board board = LoosePairs(8, 5, 8);  // far too many arrangements to count
  SearchControl cancelled;
  cancelled.cancelled = true;
  SearchControl late;
  late.deadline = std::chrono::steady_clock::now() - std::chrono::seconds(1);
  for (auto [control, end] :
       {std::pair{&cancelled, SearchEnd::Cancelled}, std::pair{&late, SearchEnd::OutOfTime}}) {
    const SolveResult result = SolveLevel(board, 1 << 30, control);
    EXPECT_EQ(result.end, end);
    EXPECT_FALSE(result.stoppedAtLimit);
    EXPECT_LE(result.explored, 2048);  // the control is looked at every thousand or so steps
    EXPECT_EQ(control->explored.load(), result.explored);
  }
}

// The effort is the difficulty measure the shipped levels are ranked by: a change to the search
// that alters it would reorder them.
TEST(Solver, EffortStaysTheDifficultyMeasure) {
  EXPECT_EQ(SolveLevel(UnformableThirtyNodes(), 2).explored, 154754);
  const SolveResult loose = SolveLevel(LoosePairs(6, 4, 4), 1 << 30);
  EXPECT_EQ(loose.solutions, 2701);
  EXPECT_EQ(loose.explored, 21983);
}

TEST(Solver, StopsAtTheLimit) {
  // Two separate pairs on a row of six: the pairs fit in several places.
  const SolveResult all = SolveLevel(Row({2, 16, 2, 16, 0, 0}), 100);
  ASSERT_GT(all.solutions, 2);
  const SolveResult limited = SolveLevel(Row({2, 16, 2, 16, 0, 0}), 2);
  EXPECT_EQ(limited.solutions, 2);
  EXPECT_TRUE(limited.stoppedAtLimit);
}

TEST(Generator, AControlChangesNothingUntilItStopsTheWork) {
  GeneratorSettings settings;
  settings.seed = 5;
  settings.nodes = 14;
  settings.pieces = 12;
  const auto plain = GenerateLevel(settings);
  ASSERT_TRUE(plain);
  SearchControl control;
  const auto watched = GenerateLevel(settings, &control);
  ASSERT_TRUE(watched);
  EXPECT_EQ(watched->level.start, plain->level.start);
  EXPECT_EQ(watched->proofEffort, plain->proofEffort);
  EXPECT_GE(control.explored.load(), plain->proofEffort);  // every attempt's proof adds to it

  SearchControl cancelled;
  cancelled.cancelled = true;
  EXPECT_FALSE(GenerateLevel(settings, &cancelled));
  EXPECT_EQ(cancelled.explored.load(), 0);
}

TEST(Generator, GivesNothingForAnAreaAwayFromTheMiddleOfTheScreen) {
  GeneratorSettings settings;
  settings.nodes = 3;
  settings.pieces = 2;
  settings.area = [](GridCell cell) { return cell.row == 1 && cell.column <= 3; };
  EXPECT_FALSE(GenerateLevel(settings));
}

TEST(Generator, MakesALevelOnExactlyTheNodesOfAGivenShape) {
  // A ring of six round an empty middle, and a ring with a tail: each level keeps its shape (moved
  // to the middle of the screen at most) with its hole, and every node is used.
  Board ring;
  for (const GridCell& cell :
       std::vector<GridCell>{{7, 3}, {8, 4}, {7, 5}, {6, 5}, {6, 4}, {6, 3}}) {
    ring[cell] = FreeNode;
  }
  Board tailed = ring;
  tailed[GridCell{9, 4}] = FreeNode;
  tailed[GridCell{10, 4}] = FreeNode;
  for (const Board& shape : {ring, tailed}) {
    GeneratorSettings settings;
    settings.seed = 3;
    settings.nodes = static_cast<int>(NodeCells(shape).size());
    settings.pieces = settings.nodes - 1;
    settings.area = ShapeArea(shape);
    const auto generated = GenerateLevel(settings);
    ASSERT_TRUE(generated);
    EXPECT_TRUE(SameShape(generated->level.solved, shape));
    EXPECT_EQ(PieceMasks(generated->level.solved).size(),
              static_cast<std::size_t>(settings.pieces));
  }
}

TEST(DifferingNodes, AreExactlyTheNodesWhosePiecesMoveBetweenTwoArrangements) {
  // A link that fits two places along a row of three, and a diagonal link that fits one place.
  Board board;
  board[{5, 4}] = 2;
  board[{6, 4}] = FreeNode;
  board[{7, 4}] = 16;
  board[{10, 2}] = 4;
  board[{10, 3}] = 32;
  const SolveResult result = SolveLevel(board, 10);
  ASSERT_EQ(result.solutions, 2);
  const std::vector<GridCell> expected = {{5, 4}, {6, 4}, {7, 4}};
  EXPECT_EQ(DifferingNodes(result.found[0], result.found[1]), expected);
  EXPECT_TRUE(DifferingNodes(result.found[0], result.found[0]).empty());
}

}  // namespace
