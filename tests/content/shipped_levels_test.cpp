// shipped_levels_test.cpp: every shipped level is valid, inside the safe area, formed by exactly
// one arrangement, not formed at the start, shaped unlike every other, and harder as the levels go
// on; its replay moves form it.
#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <initializer_list>
#include <string>
#include <vector>

#include "level_library/difficulty_curve.h"
#include "level_library/level_sources.h"
#include "level_library/level_text.h"
#include "level_library/replay.h"
#include "level_library/shipped_level_rules.h"
#include "level_library/solver.h"

namespace {

// Tries the level rules, the shape comparison and the difficulty measures on small boards and
// lists whose answers can be worked out by hand, then turns the same functions on the levels the
// game ships. The level tests load each source through Shipped, counting from 1, and pass its
// start board to the solver, to the pairwise shape checks or to the replay. A source that does not
// parse is reported as a failure but still yields an empty LevelSource, so the caller can carry
// on.
LevelSource Shipped(int level) {
  const Outcome<LevelSource> parsed = LoadLevelSource(ShippedLevelSource(level));
  EXPECT_TRUE(parsed.ok()) << parsed.reason();
  return parsed ? *parsed : LevelSource{};
}

// The tools judge a board by the game's rule: a board without pieces counts as formed, so the
// shipped-level rules name the missing pieces instead.
TEST(ShippedLevelRules, BoardWithoutPiecesIsFormedAndReportedForHavingNoPieces) {
  Board nodesOnly;
  nodesOnly[GridCell{4, 3}] = FreeNode;
  nodesOnly[GridCell{5, 3}] = FreeNode;
  EXPECT_TRUE(Formed(nodesOnly));
  EXPECT_EQ(CheckBoard(nodesOnly).reasons(), std::vector<std::string>{"no pieces"});
}

TEST(ShippedLevelRules, NodesOutsideTheSafeAreaAreNamedWithTheLargestDisplayThatCutsThem) {
  Board high;
  high[GridCell{6, 1}] = 2;
  high[GridCell{7, 1}] = FreeNode;
  high[GridCell{6, 4}] = 16;
  const std::vector<std::string> expected = {
      "node (6, 1) lies outside the safe area: a 1600 x 900 display cuts it",
      "node (7, 1) lies outside the safe area: a 1600 x 900 display cuts it"};
  EXPECT_EQ(CheckNodePlaces(high).reasons(), expected);
  EXPECT_EQ(CheckBoard(high).reasons().size(), 2u);
  // Without the place check the same board passes, so both reasons above come from where the nodes
  // lie and none from the two pieces.
  EXPECT_TRUE(CheckBoard(high, NodePlaces::Anywhere).ok());
}

TEST(ShippedLevelRules, ShapesAreTheSameOnlyWhenOneIsTheOtherMoved) {
  auto nodes = [](std::initializer_list<GridCell> cells) {
    Board board;
    for (const GridCell& cell : cells) {
      board[cell] = FreeNode;
    }
    return board;
  };
  const Board bend = nodes({{6, 4}, {7, 4}, {6, 3}});
  // An even row shift changes every column number by the same amount. An odd one does not, because
  // odd rows sit half a cell right of even rows: in the next check (6, 4) becomes (6, 5), but (6,
  // 3) becomes (7, 4).
  EXPECT_TRUE(SameShape(bend, nodes({{8, 6}, {9, 6}, {8, 5}})));  // two rows down, two across
  // One row down and half a cell across: the same picture on the screen.
  EXPECT_TRUE(SameShape(bend, nodes({{6, 5}, {7, 5}, {7, 4}})));
  EXPECT_FALSE(SameShape(bend, nodes({{6, 4}, {7, 4}, {7, 3}})));  // the mirror image
  EXPECT_FALSE(SameShape(bend, nodes({{6, 4}, {7, 4}})));
}

TEST(ShippedLevelRules, ShapeOverlapCountsSharedNodesAtTheBestLatticeShift) {
  auto nodes = [](std::initializer_list<GridCell> cells) {
    Board board;
    for (const GridCell& cell : cells) {
      board[cell] = FreeNode;
    }
    return board;
  };
  const Board bend = nodes({{6, 4}, {7, 4}, {6, 3}});
  const Board row5 = nodes({{4, 4}, {5, 4}, {6, 4}, {7, 4}, {8, 4}});
  const Board ring = nodes({{7, 3}, {8, 4}, {7, 5}, {6, 5}, {6, 4}, {6, 3}});
  const Board ringWithCentre = nodes({{7, 3}, {8, 4}, {7, 5}, {6, 5}, {6, 4}, {6, 3}, {7, 4}});
  struct Case {
    const char* what;
    Board a;
    Board b;
    // Shared nodes at the best shift, divided by all distinct nodes of the two boards laid
    // together. The ring and the row of five share two, so 2 / (6 + 5 - 2) = 2 / 9. Two empty
    // boards would give 0 / 0 and count as 0.
    double overlap;
  };
  const Case cases[] = {
      {"the same bend one row down and half a cell across", bend, nodes({{6, 5}, {7, 5}, {7, 4}}),
       1.0},
      {"a bend and its mirror image share two of four nodes", bend, nodes({{6, 4}, {7, 4}, {7, 3}}),
       0.5},
      // On the screen (6, 5) lies half a cell right of (6, 4), but (6, 4) half a cell left of
      // (6, 3): moving the second pair down a row by grid numbers would lay it on the first.
      {"two nodes leaning right and two leaning left", nodes({{6, 4}, {6, 5}}),
       nodes({{6, 3}, {6, 4}}), 1.0 / 3.0},
      {"a row of five and a row of four", row5, nodes({{3, 5}, {4, 5}, {5, 5}, {6, 5}}), 0.8},
      {"a row of five and the same row three rows up", row5,
       nodes({{5, 1}, {6, 1}, {7, 1}, {8, 1}, {9, 1}}), 1.0},
      {"a ring and the ring with its centre filled", ring, ringWithCentre, 6.0 / 7.0},
      {"a ring and a row share two nodes at best", ring, row5, 2.0 / 9.0},
      {"no nodes at all", Board{}, Board{}, 0.0},
  };
  for (const Case& c : cases) {
    EXPECT_NEAR(ShapeOverlap(c.a, c.b), c.overlap, 1e-12) << c.what;
    // The result may not depend on the order of the boards, since the test of the shipped levels
    // measures each pair in one order only.
    EXPECT_NEAR(ShapeOverlap(c.b, c.a), c.overlap, 1e-12) << c.what << ", the other way round";
  }
}

TEST(DifficultyCurve, RanksLevelOrderAgainstEffort) {
  EXPECT_DOUBLE_EQ(RankCorrelation({1, 5, 20, 400}), 1.0);
  EXPECT_DOUBLE_EQ(RankCorrelation({400, 20, 5, 1}), -1.0);
  // Tied efforts share their mean rank: ranks 1.5, 1.5, 3 against 1, 2, 3.
  EXPECT_NEAR(RankCorrelation({7, 7, 9}), 1.5 / std::sqrt(3.0), 1e-12);
  // A single level has no spread of ranks to correlate, so the answer is 0 rather than a division
  // by zero.
  EXPECT_EQ(RankCorrelation({7}), 0.0);
  // The second argument is the first level judged, and the results are level numbers, not indexes.
  // Level 3 falls from 30 to 10, exactly a third, and is not steep; level 4 (10 to 2) and level 6
  // (100 to 33) fall below a third.
  EXPECT_EQ(SteepDrops({9, 30, 10, 2, 100, 33, 34}, 3), (std::vector<int>{4, 6}));
  // Level 4 drops just as steeply here but comes before level 5, where judging starts, and 34 is
  // still more than a third of 100.
  EXPECT_TRUE(SteepDrops({9, 30, 10, 2, 100, 34}, 5).empty());
}

TEST(ShippedLevels, ThereAreAtLeastSixty) {
  EXPECT_GE(ShippedLevelCount, 60);
  // The level caption's room holds two digits on each side.
  EXPECT_LE(ShippedLevelCount, 99);
}

TEST(ShippedLevels, EachIsNamedPassesTheChecksAndIsFormedByOneArrangementOnly) {
  for (int number = 1; number <= ShippedLevelCount; ++number) {
    const LevelSource level = Shipped(number);
    EXPECT_FALSE(level.name.empty()) << "level " << number;
    const Outcome<> kept = CheckSource(level);
    for (const std::string& problem : kept.reasons()) {
      ADD_FAILURE() << "level " << number << ": " << problem;
    }
    // The limit has to be above 1, or the search could stop at the first arrangement and a second
    // one would go unnoticed.
    const SolveResult result = SolveLevel(level.start, 10);
    EXPECT_EQ(result.solutions, 1) << "level " << number;
    // Calling front() on an empty list is undefined, so this check ends the test instead of
    // letting it go on.
    ASSERT_FALSE(result.found.empty()) << "level " << number;
    EXPECT_EQ(result.found.front(), level.solved) << "level " << number;
  }
}

TEST(ShippedLevels, GrowHarderAsTheyGoOn) {
  std::vector<std::int64_t> efforts;
  for (int number = 1; number <= ShippedLevelCount; ++number) {
    // With a limit of 2, a level that has one solution never reaches the limit. Its search runs to
    // the end, and the count covers the whole search rather than the part before a lucky find.
    efforts.push_back(SolveLevel(Shipped(number).start, 2).explored);
  }
  // The correlation judges the trend over all levels and tolerates small setbacks; the check after
  // it catches a single sharp fall that the trend would hide.
  EXPECT_GE(RankCorrelation(efforts), LeastRankCorrelation);
  EXPECT_EQ(SteepDrops(efforts, FirstLevelWithoutSteepDrops), std::vector<int>{})
      << "levels less than a third as hard as the one before";
}

TEST(ShippedLevels, NoTwoHaveTheSameShape) {
  std::vector<Board> starts;
  for (int number = 1; number <= ShippedLevelCount; ++number) {
    starts.push_back(Shipped(number).start);
  }
  for (std::size_t a = 0; a < starts.size(); ++a) {
    // Starting at a + 1 compares each pair once and no level with itself; 60 levels make 1770
    // pairs. The messages add 1 because index 0 holds level 1.
    for (std::size_t b = a + 1; b < starts.size(); ++b) {
      EXPECT_FALSE(SameShape(starts[a], starts[b]))
          << "levels " << a + 1 << " and " << b + 1 << " have the same shape";
    }
  }
}

TEST(ShippedLevels, NoTwoShapesOverlapByMoreThanFourFifths) {
  std::vector<Board> starts;
  for (int number = 1; number <= ShippedLevelCount; ++number) {
    starts.push_back(Shipped(number).start);
  }
  for (std::size_t a = 0; a < starts.size(); ++a) {
    for (std::size_t b = a + 1; b < starts.size(); ++b) {
      // Catches near copies that SameShape lets through, such as a row with one node added. An
      // overlap equal to the limit still passes.
      EXPECT_LE(ShapeOverlap(starts[a], starts[b]), MostShapeOverlap)
          << "levels " << a + 1 << " and " << b + 1 << " share too many nodes";
    }
  }
}

// The first levels each teach one idea, which the first line of the source's comment names.
TEST(ShippedLevels, TheFirstSixNameTheIdeaEachTeaches) {
  const char* ideas[] = {"One arm",           "A swap",  "A free node",
                         "A three-arm piece", "A chain", "A loop"};
  for (int number = 1; number <= 6; ++number) {
    std::ifstream source(ShippedLevelSource(number));
    std::string first;
    std::getline(source, first);
    // Searching backwards from position 0 can only match at the very start, so this is a test for
    // a prefix. A file that does not open leaves the line empty and fails here too.
    EXPECT_EQ(first.rfind(std::string("# ") + ideas[number - 1], 0), 0u)
        << "level " << number << ": " << first;
  }
}

TEST(ShippedLevels, ReplayMovesFormEachLevelOnlyAtTheEnd) {
  for (int number = 1; number <= ShippedLevelCount; ++number) {
    const LevelSource level = Shipped(number);
    const std::vector<Move> moves = ReplayMoves(level);
    ASSERT_FALSE(moves.empty()) << "level " << number;
    Board board = level.start;
    for (std::size_t i = 0; i < moves.size(); ++i) {
      EXPECT_GT(PieceAt(board, moves[i].from), 0) << "level " << number << " move " << i;
      EXPECT_NE(board[moves[i].to], NoNode) << "level " << number << " move " << i;
      // Checked before the move is applied, so the first round covers the start board and later
      // rounds cover every board in between. The formed board after the last move is checked below
      // the loop.
      EXPECT_FALSE(Formed(board)) << "level " << number << " formed before move " << i;
      ApplyMove(board, moves[i]);
    }
    EXPECT_EQ(board, level.solved) << "level " << number;
    EXPECT_TRUE(Formed(board)) << "level " << number;
  }
}

TEST(ShippedLevels, ClicksOfAMoveSwapThroughTheCarriedPiece) {
  Board board;
  board[{6, 4}] = 2;
  board[{7, 4}] = 16;
  board[{8, 4}] = FreeNode;
  const std::vector<GridCell> toFree = ClicksOfMove(board, {{6, 4}, {8, 4}});
  EXPECT_EQ(toFree, (std::vector<GridCell>{{6, 4}, {8, 4}}));
  const std::vector<GridCell> swap = ClicksOfMove(board, {{6, 4}, {7, 4}});
  // On an occupied node the second click puts the carried piece down and picks up the one lying
  // there, so a third click on the origin is needed to set that piece down. A free node needs only
  // two clicks.
  EXPECT_EQ(swap, (std::vector<GridCell>{{6, 4}, {7, 4}, {6, 4}}));
}

}  // namespace
