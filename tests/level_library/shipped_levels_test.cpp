// shipped_levels_test.cpp: every shipped level is valid, inside the safe area, formed by exactly
// one arrangement, not formed at the start, shaped unlike every other, and harder as the levels go
// on; its replay moves form it.
#include <gtest/gtest.h>

#include <algorithm>
#include <bit>
#include <cmath>
#include <fstream>
#include <initializer_list>
#include <ostream>
#include <string>
#include <vector>

#include "level_library/difficulty_curve.h"
#include "level_library/grader.h"
#include "level_library/level_sources.h"
#include "level_library/level_text.h"
#include "level_library/replay.h"
#include "level_library/shipped_level_rules.h"
#include "level_library/solver.h"

namespace {

LevelSource Shipped(int level) {
  const Outcome<LevelSource> parsed = LoadLevelSource(ShippedLevelSource(level));
  EXPECT_TRUE(parsed.ok()) << parsed.reason();
  return parsed ? *parsed : LevelSource{};
}

// The tools judge a board by the game's rule: a board without pieces counts as formed, so the
// shipped-level rules name the missing pieces instead.
// Free nodes on the given cells: a shape with no pieces.
Board NodesAt(std::initializer_list<GridCell> cells) {
  Board board;
  for (const GridCell& cell : cells) {
    board[cell] = FreeNode;
  }
  return board;
}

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
  EXPECT_TRUE(CheckBoard(high, NodePlaces::Anywhere).ok());
}

TEST(ShippedLevelRules, ShapesAreTheSameOnlyWhenOneIsTheOtherMoved) {
  const Board bend = NodesAt({{6, 4}, {7, 4}, {6, 3}});
  EXPECT_TRUE(SameShape(bend, NodesAt({{8, 6}, {9, 6}, {8, 5}})));  // two rows down, two across
  // One row down and half a cell across: the same picture on the screen.
  EXPECT_TRUE(SameShape(bend, NodesAt({{6, 5}, {7, 5}, {7, 4}})));
  EXPECT_FALSE(SameShape(bend, NodesAt({{6, 4}, {7, 4}, {7, 3}})));  // the mirror image
  EXPECT_FALSE(SameShape(bend, NodesAt({{6, 4}, {7, 4}})));
}

TEST(ShippedLevelRules, ShapeOverlapCountsSharedNodesAtTheBestLatticeShift) {
  const Board bend = NodesAt({{6, 4}, {7, 4}, {6, 3}});
  const Board row5 = NodesAt({{4, 4}, {5, 4}, {6, 4}, {7, 4}, {8, 4}});
  const Board ring = NodesAt({{7, 3}, {8, 4}, {7, 5}, {6, 5}, {6, 4}, {6, 3}});
  const Board ringWithCentre = NodesAt({{7, 3}, {8, 4}, {7, 5}, {6, 5}, {6, 4}, {6, 3}, {7, 4}});
  struct Case {
    const char* what;
    Board a;
    Board b;
    double overlap;
  };
  const Case cases[] = {
      {"the same bend one row down and half a cell across", bend, NodesAt({{6, 5}, {7, 5}, {7, 4}}),
       1.0},
      {"a bend and its mirror image share two of four nodes", bend,
       NodesAt({{6, 4}, {7, 4}, {7, 3}}), 0.5},
      // On the screen (6, 5) lies half a cell right of (6, 4), but (6, 4) half a cell left of
      // (6, 3): moving the second pair down a row by grid numbers would lay it on the first.
      {"two nodes leaning right and two leaning left", NodesAt({{6, 4}, {6, 5}}),
       NodesAt({{6, 3}, {6, 4}}), 1.0 / 3.0},
      {"a row of five and a row of four", row5, NodesAt({{3, 5}, {4, 5}, {5, 5}, {6, 5}}), 0.8},
      {"a row of five and the same row three rows up", row5,
       NodesAt({{5, 1}, {6, 1}, {7, 1}, {8, 1}, {9, 1}}), 1.0},
      {"a ring and the ring with its centre filled", ring, ringWithCentre, 6.0 / 7.0},
      {"a ring and a row share two nodes at best", ring, row5, 2.0 / 9.0},
      {"no nodes at all", Board{}, Board{}, 0.0},
  };
  for (const Case& c : cases) {
    EXPECT_NEAR(ShapeOverlap(c.a, c.b), c.overlap, 1e-12) << c.what;
    EXPECT_NEAR(ShapeOverlap(c.b, c.a), c.overlap, 1e-12) << c.what << ", the other way round";
  }
}

TEST(DifficultyCurve, RanksLevelOrderAgainstScore) {
  EXPECT_DOUBLE_EQ(RankCorrelation({1, 5, 20, 400}), 1.0);
  EXPECT_DOUBLE_EQ(RankCorrelation({400, 20, 5, 1}), -1.0);
  // Tied scores share their mean rank: ranks 1.5, 1.5, 3 against 1, 2, 3.
  EXPECT_NEAR(RankCorrelation({7, 7, 9}), 1.5 / std::sqrt(3.0), 1e-12);
  EXPECT_EQ(RankCorrelation({7}), 0.0);
  // The second half of six levels is levels 4-6; of seven, levels 5-7.
  EXPECT_EQ(SecondHalfStart(6), 4);
  EXPECT_EQ(SecondHalfStart(7), 5);
  EXPECT_DOUBLE_EQ(SecondHalfCorrelation({9, 1, 5, 2, 3, 4}), 1.0);
  EXPECT_DOUBLE_EQ(SecondHalfCorrelation({1, 2, 3, 6, 5, 4}), -1.0);
}

TEST(DifficultyCurve, ADropIsAScoreUnderAThirdOfTheMedianOfTheFiveBefore) {
  struct Case {
    const char* what;
    std::vector<double> scores;
    int firstLevel;
    std::vector<int> drops;
  };
  const Case cases[] = {
      {"a steady rise", {1, 2, 3, 4, 5, 6, 7, 8}, 1, {}},
      // Median of 10, 12, 14, 16, 18 is 14: 4.6 is under 14 / 3, 4.7 is not.
      {"just under a third", {10, 12, 14, 16, 18, 4.6}, 1, {6}},
      {"just over a third", {10, 12, 14, 16, 18, 4.7}, 1, {}},
      // One high level among five does not move the median: 30 after 1, 1, 1, 1, 100 stays.
      {"a single spike before is not the measure", {1, 1, 1, 1, 100, 30, 2}, 1, {}},
      {"the level right after a spike may fall", {10, 10, 10, 10, 100, 3}, 1, {6}},
      {"drops before the first level counted are allowed", {10, 12, 14, 16, 18, 1, 20, 22}, 7, {}},
      {"the first five levels have no five before them", {9, 1, 9, 1, 9, 9}, 1, {}},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(SuddenDrops(c.scores, c.firstLevel, 5), c.drops) << c.what;
  }
}

TEST(DifficultyCurve, NamesEachRuleARunBreaks) {
  std::vector<double> rising;
  for (int level = 1; level <= 20; ++level) {
    rising.push_back(level * 10.0);
  }
  EXPECT_TRUE(CurveProblems(rising).empty());

  std::vector<double> dropping = rising;
  dropping[14] = 10;  // level 15
  const std::vector<std::string> dropped = CurveProblems(dropping);
  EXPECT_NE(std::find(dropped.begin(), dropped.end(),
                      "level 15 scores under a third of the median of the five before it"),
            dropped.end());

  std::vector<double> hardEarly = rising;
  hardEarly[9] = 1000;  // level 10
  const std::vector<std::string> early = CurveProblems(hardEarly);
  EXPECT_NE(std::find(early.begin(), early.end(), "the hardest level, 10, is not among the last 5"),
            early.end());

  // The second half zigzags but still ends on its hardest level, without a sudden drop.
  std::vector<double> zigzag = rising;
  const double secondHalf[] = {150, 110, 190, 120, 180, 130, 170, 140, 160, 200};
  std::copy(std::begin(secondHalf), std::end(secondHalf), zigzag.begin() + 10);
  const std::vector<std::string> flat = CurveProblems(zigzag);
  ASSERT_FALSE(flat.empty());
  EXPECT_EQ(flat.back().rfind("rank correlation over levels 11-20 ", 0), 0u) << flat.back();
}

TEST(ShippedLevels, ThereAreAtLeastAHundred) {
  EXPECT_GE(ShippedLevelCount, 100);
  // The level caption's room holds three digits on each side.
  EXPECT_LE(ShippedLevelCount, 999);
}

TEST(ShippedLevels, EachIsNamedPassesTheChecksAndIsFormedByOneArrangementOnly) {
  for (int number = 1; number <= ShippedLevelCount; ++number) {
    const LevelSource level = Shipped(number);
    EXPECT_FALSE(level.name.empty()) << "level " << number;
    const Outcome<> kept = CheckSource(level);
    for (const std::string& problem : kept.reasons()) {
      ADD_FAILURE() << "level " << number << ": " << problem;
    }
    const SolveResult result = SolveLevel(level.start, 10);
    EXPECT_EQ(result.solutions, 1) << "level " << number;
    ASSERT_FALSE(result.found.empty()) << "level " << number;
    EXPECT_EQ(result.found.front(), level.solved) << "level " << number;
  }
}

// Graded as a person solves them, the levels need no guess and rise smoothly to the hardest.
TEST(ShippedLevels, NeedNoGuessAndGrowHarderAsTheyGoOn) {
  std::vector<double> scores;
  for (int number = 1; number <= ShippedLevelCount; ++number) {
    SearchControl control;
    SetBudget(control, 20);
    const Grade grade = GradeLevel(Shipped(number).start, &control);
    ASSERT_EQ(grade.outcome, Grade::Outcome::Solved) << "level " << number;
    EXPECT_NE(grade.tier, Tier::Guess) << "level " << number << " needs guessing";
    scores.push_back(grade.score);
  }
  for (const std::string& problem : CurveProblems(scores)) {
    ADD_FAILURE() << problem;
  }
}

TEST(ShippedLevels, NoTwoHaveTheSameShape) {
  std::vector<Board> starts;
  for (int number = 1; number <= ShippedLevelCount; ++number) {
    starts.push_back(Shipped(number).start);
  }
  for (std::size_t a = 0; a < starts.size(); ++a) {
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
      EXPECT_LE(ShapeOverlap(starts[a], starts[b]), MostShapeOverlap)
          << "levels " << a + 1 << " and " << b + 1 << " share too many nodes";
    }
  }
}

// What a level's formed picture shows a player: its free nodes, whether two pieces are alike, the
// most arms on one piece, and whether its links close a loop.
struct Shows {
  int freeNodes = 0;
  bool identicalPieces = false;
  int mostArms = 0;
  bool loop = false;
  bool operator==(const Shows&) const = default;
};

void PrintTo(const Shows& shows, std::ostream* out) {
  *out << shows.freeNodes << " free nodes, " << (shows.identicalPieces ? "" : "no ")
       << "identical pieces, at most " << shows.mostArms << " arms, "
       << (shows.loop ? "a loop" : "no loop");
}

Shows WhatItShows(const Board& solved) {
  Shows shows;
  std::vector<int> masks = PieceMasks(solved);
  std::sort(masks.begin(), masks.end());
  shows.identicalPieces = std::adjacent_find(masks.begin(), masks.end()) != masks.end();
  int arms = 0;
  for (const int mask : masks) {
    shows.mostArms = std::max(shows.mostArms, std::popcount(static_cast<unsigned>(mask)));
    arms += std::popcount(static_cast<unsigned>(mask));
  }
  // Every arm is linked, so the links are half the arms; without a loop the linked pieces form
  // trees, which have one link fewer than pieces each.
  int trees = 0;
  std::vector<GridCell> seen;
  for (const GridCell& cell : NodeCells(solved)) {
    shows.freeNodes += solved[cell] == FreeNode;
    if (solved[cell] <= 0 || std::find(seen.begin(), seen.end(), cell) != seen.end()) {
      continue;
    }
    ++trees;
    std::vector<GridCell> todo{cell};
    seen.push_back(cell);
    while (!todo.empty()) {
      const GridCell at = todo.back();
      todo.pop_back();
      for (const int bit : ArmBits) {
        const GridCell next = ArmNeighbour(at, bit);
        if ((solved[at] & bit) != 0 && std::find(seen.begin(), seen.end(), next) == seen.end()) {
          seen.push_back(next);
          todo.push_back(next);
        }
      }
    }
  }
  shows.loop = arms / 2 > static_cast<int>(masks.size()) - trees;
  return shows;
}

// The first eight levels each teach one idea, which the first line of the source's comment names,
// and show nothing that a later teaching level brings.
TEST(ShippedLevels, TheFirstEightEachTeachOneIdeaInTurn) {
  struct Teaching {
    const char* idea;
    Shows shows;
  };
  const Teaching levels[] = {
      {"Lift and put down", {0, false, 1, false}},
      {"A swap", {0, false, 1, false}},
      {"A free node", {1, false, 1, false}},
      {"Choosing between two free nodes", {2, false, 1, false}},
      {"Identical pieces", {0, true, 1, false}},
      {"A piece with three arms", {1, false, 3, false}},
      {"A chain", {0, false, 2, false}},
      {"A loop", {1, false, 2, true}},
  };
  for (int number = 1; number <= 8; ++number) {
    const Teaching& teaching = levels[number - 1];
    std::ifstream source(ShippedLevelSource(number));
    std::string first;
    std::getline(source, first);
    EXPECT_EQ(first.rfind(std::string("# ") + teaching.idea, 0), 0u)
        << "level " << number << ": " << first;
    EXPECT_EQ(WhatItShows(Shipped(number).solved), teaching.shows) << "level " << number;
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
  EXPECT_EQ(swap, (std::vector<GridCell>{{6, 4}, {7, 4}, {6, 4}}));
}

}  // namespace
