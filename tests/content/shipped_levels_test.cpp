// shipped_levels_test.cpp: every shipped level is valid, solvable (uniquely from level 5), not
// formed at the start, ordered by search effort, and its replay moves form it.
#include <gtest/gtest.h>

#include "tools/levels/level_sources.h"
#include "tools/levels/level_text.h"
#include "tools/levels/replay.h"
#include "tools/levels/shipped_level_rules.h"
#include "tools/levels/solver.h"

namespace {

constexpr int FirstUniqueLevel = 5;  // the first four teach the rules and may allow two answers

LevelSource Shipped(int level) {
  const ParseResult parsed = LoadLevelSource(ShippedLevelSource(level));
  EXPECT_TRUE(parsed.level) << parsed.error;
  return parsed.level.value_or(LevelSource{});
}

// The tools judge a board by the game's rule: a board without pieces counts as formed, so the
// shipped-level rules name the missing pieces instead.
TEST(ShippedLevelRules, BoardWithoutPiecesIsFormedAndReportedForHavingNoPieces) {
  Board nodesOnly;
  nodesOnly[Cell{4, 3}] = FreeNode;
  nodesOnly[Cell{5, 3}] = FreeNode;
  EXPECT_TRUE(Formed(nodesOnly));
  EXPECT_EQ(CheckBoard(nodesOnly), std::vector<std::string>{"no pieces"});
}

TEST(ShippedLevels, ThereAreAtLeastThirty) {
  EXPECT_GE(ShippedLevelCount, 30);
}

TEST(ShippedLevels, EachPassesCheckAndSolve) {
  std::int64_t previousEffort = 0;
  for (int number = 1; number <= ShippedLevelCount; ++number) {
    const LevelSource level = Shipped(number);
    for (const std::string& problem : CheckSource(level)) {
      ADD_FAILURE() << "level " << number << ": " << problem;
    }
    const SolveResult result = SolveLevel(level.start, 10);
    EXPECT_GE(result.solutions, 1) << "level " << number;
    if (number >= FirstUniqueLevel) {
      EXPECT_EQ(result.solutions, 1) << "level " << number;
      ASSERT_FALSE(result.found.empty());
      EXPECT_EQ(result.found.front(), level.solved) << "level " << number;
      // Generated levels are shipped in order of the effort needed to solve them.
      EXPECT_GE(result.explored, previousEffort) << "level " << number;
      previousEffort = result.explored;
    }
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
  const std::vector<Cell> toFree = ClicksOfMove(board, {{6, 4}, {8, 4}});
  EXPECT_EQ(toFree, (std::vector<Cell>{{6, 4}, {8, 4}}));
  const std::vector<Cell> swap = ClicksOfMove(board, {{6, 4}, {7, 4}});
  EXPECT_EQ(swap, (std::vector<Cell>{{6, 4}, {7, 4}, {6, 4}}));
}

}  // namespace
