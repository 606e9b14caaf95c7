// centre_test.cpp: levels are moved to the middle of the screen without breaking a link, and the
// level library's lattice is the model's grid.
#include <gtest/gtest.h>

#include <initializer_list>

#include "level_library/centre.h"
#include "level_library/generator.h"
#include "level_library/level_sources.h"
#include "level_library/level_text.h"
#include "level_library/shipped_level_rules.h"
#include "level_library/solver.h"
#include "model/board_geometry.h"

namespace {

Board Nodes(std::initializer_list<GridCell> cells) {
  Board board;
  for (const GridCell& cell : cells) {
    board[cell] = FreeNode;
  }
  return board;
}

std::int64_t SquaredDistanceToMiddle(const Board& board) {
  const ScreenPoint doubled = DoubledBoardCentre(board);
  return (doubled.x - 1920) * (doubled.x - 1920) + (doubled.y - 1080) * (doubled.y - 1080);
}

TEST(Centre, ShiftsOnBoardsWorkedOutByHand) {
  struct Case {
    const char* what;
    Board board;
    BoardShift shift;
  };
  const Case cases[] = {
      // Box centre (285, 240): 4 or 5 columns leave it 75 px off, the shorter move wins.
      {"a pair in the top-left moves to the middle", Nodes({{2, 2}, {3, 2}}), {4, 2}},
      {"a centred row stays", Nodes({{6, 4}, {7, 4}, {8, 4}}), {0, 0}},
      // Centred in height; one column either way is no closer than 75 px.
      {"a board between two columns stays on a tie", Nodes({{6, 3}, {6, 5}}), {0, 0}},
      {"a board at the bottom moves up", Nodes({{7, 6}}), {0, -2}},
      // Three rows up would centre it exactly; two and four are equally close, the shorter wins.
      {"rows move in pairs only", Nodes({{7, 7}}), {0, -2}},
  };
  for (const Case& c : cases) {
    const BoardShift shift = CentringShift(c.board);
    EXPECT_EQ(shift.columns, c.shift.columns) << c.what;
    EXPECT_EQ(shift.rows, c.shift.rows) << c.what;
  }
}

TEST(Centre, EveryShippedLevelIsCentredAndComesBackAfterADisplacement) {
  for (int number = 1; number <= ShippedLevelCount; ++number) {
    const Outcome<LevelSource> parsed = LoadLevelSource(ShippedLevelSource(number));
    ASSERT_TRUE(parsed.ok()) << parsed.reason();
    const LevelSource& level = *parsed;
    EXPECT_EQ(CentringShift(level.start), BoardShift{}) << "level " << number << " is off centre";

    // Move the level by the first step that keeps it on screen, then centre it again: it is as
    // close to the middle as before, still valid, and solved the same way with the same effort.
    for (const BoardShift step : {BoardShift{1, 0}, {-1, 0}, {0, 2}, {0, -2}}) {
      LevelSource displaced = level;
      displaced.start = ShiftBoard(level.start, step);
      displaced.solved = ShiftBoard(level.solved, step);
      if (!CheckSource(displaced).ok()) {
        continue;
      }
      const LevelSource centred = CentreLevel(displaced);
      EXPECT_EQ(SquaredDistanceToMiddle(centred.start), SquaredDistanceToMiddle(level.start))
          << "level " << number;
      EXPECT_TRUE(CheckSource(centred).ok()) << "level " << number;
      const SolveResult before = SolveLevel(level.start, 2);
      const SolveResult after = SolveLevel(centred.start, 2);
      EXPECT_EQ(after.solutions, before.solutions) << "level " << number;
      EXPECT_EQ(after.explored, before.explored) << "level " << number;
      ASSERT_FALSE(after.found.empty()) << "level " << number;
      if (after.solutions == 1) {
        EXPECT_EQ(after.found.front(), centred.solved) << "level " << number;
      }
      break;
    }
  }
}

TEST(Centre, GeneratedLevelsComeOutCentred) {
  for (std::uint32_t seed : {3u, 17u, 40u}) {
    GeneratorSettings settings;
    settings.seed = seed;
    settings.nodes = 9;
    settings.pieces = 7;
    const auto generated = GenerateLevel(settings);
    ASSERT_TRUE(generated) << "seed " << seed;
    EXPECT_EQ(CentringShift(generated->level.start), BoardShift{}) << "seed " << seed;
    EXPECT_TRUE(CheckSource(generated->level).ok()) << "seed " << seed;
  }
}

TEST(Lattice, ReferenceNodeCentreIsTheGamesNodeCentreOnAFullHdScreenWhateverTheRunsScreen) {
  InitBoardGeometry(1920, 1080);
  for (std::int64_t i = 0; i < GridCells; ++i) {
    const GridCell cell = CellAt(i);
    const ScreenPoint node = NodeCentre(cell.column, cell.row);
    const ScreenPoint centre = ReferenceNodeCentre(cell);
    EXPECT_EQ(centre.x, node.x) << cell.column << "," << cell.row;
    EXPECT_EQ(centre.y, node.y) << cell.column << "," << cell.row;
  }
  InitBoardGeometry(1280, 720);
  const ScreenPoint middle = ReferenceNodeCentre({7, 4});
  EXPECT_EQ(middle.x, 960);
  EXPECT_EQ(middle.y, 540);
}

}  // namespace
