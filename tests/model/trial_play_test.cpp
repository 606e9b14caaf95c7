// trial_play_test.cpp: a level given as a board is set up as one read from its file, and a trial
// play of it ends as after the last level without touching the run's levels or progress file.
#include <cstdint>
#include <filesystem>
#include <vector>

#include "model/board.h"
#include "model/carrying.h"
#include "model/formed_level.h"
#include "model/level_files.h"
#include "model/links.h"
#include "model/trial_play.h"
#include "tests/model/model_fixture.h"

namespace {

// Two pieces that link, and one on a node of its own that does not, so the board is not formed.
const std::vector<PieceRecord> Pieces = {{5, 4, 2}, {6, 4, 16}, {8, 4, 2}};

// The model's board as the last set-up left it, in the form a trial play is given.
LevelBoard BoardInModel() {
  return {NodeGrid, PieceTable};
}

// Leaves the model in the middle of a level: a piece carried, the glow part-way, a formed timer.
void DisturbLevel() {
  CarryState = {true, 16};
  GlowPulse = {34, -2};
  FormedTimer = {true, 99};
  PlacementGrid[3] = 4;
}

using TrialPlayTest = ModelTest;

TEST_F(TrialPlayTest, AGivenBoardIsSetUpAsTheSameLevelReadFromItsFile) {
  SetUpBoard(Pieces, {{9, 5}});
  const LevelBoard board = BoardInModel();
  const Placement fromFile = PlacementGrid;
  DisturbLevel();

  SetUpLevelModelFrom(board);
  EXPECT_EQ(NodeGrid, board.nodes);
  EXPECT_EQ(PieceTable, board.pieces);
  EXPECT_EQ(PlacementGrid, fromFile);
  EXPECT_EQ(CarryState, CarryStateValues{});
  EXPECT_EQ(GlowPulse, (GlowPulseValues{20, 2}));
  EXPECT_EQ(FormedTimer, FormedTimerValues{});
}

TEST_F(TrialPlayTest, ShowingABoardKeepsTheGlowPulseAndNothingElse) {
  SetUpBoard(Pieces);
  const LevelBoard board = BoardInModel();
  const Placement fromFile = PlacementGrid;
  DisturbLevel();

  ShowLevelBoard(board);
  EXPECT_EQ(GlowPulse, (GlowPulseValues{34, -2}));
  EXPECT_EQ(PlacementGrid, fromFile);
  EXPECT_EQ(CarryState, CarryStateValues{});
  EXPECT_EQ(FormedTimer, FormedTimerValues{});
}

TEST_F(TrialPlayTest, EndsAsAfterTheLastLevelAndGivesTheRunItsLevelsBack) {
  SetUpBoard({{5, 4, 2}, {6, 4, 16}});
  const LevelBoard formedBoard = BoardInModel();
  WriteBytes(ProgressFilePath, {2, 0, 0, 0});
  LevelProgress = 2;
  LevelCount = 5;
  LevelFileRefused = true;
  DisturbLevel();

  const RunLevelNumbers run = SetUpTrialPlay(formedBoard, 6);
  EXPECT_EQ(LevelProgress, 6);
  EXPECT_EQ(LevelCount, 6);
  EXPECT_FALSE(LevelFileRefused);
  EXPECT_EQ(GlowPulse, (GlowPulseValues{20, 2}));
  EXPECT_EQ(CarryState, CarryStateValues{});

  // The press that started the play moves nothing while the button stays down.
  ClickStep(NodeCentre(5, 4).x, NodeCentre(5, 4).y, true);
  EXPECT_FALSE(CarryState.carrying);

  EvaluateBoard();
  EXPECT_EQ(CheckLevel(), LevelCheckResult::KeepPlaying);
  EXPECT_TRUE(FormedTimer.formed);
  LetTimePass(2001);
  EXPECT_EQ(CheckLevel(), LevelCheckResult::EndingFollows);

  EndTrialPlay(run);
  EXPECT_EQ(LevelProgress, 2);
  EXPECT_EQ(LevelCount, 5);
  EXPECT_EQ(ReadBytes(ProgressFilePath), (std::vector<std::uint8_t>{2, 0, 0, 0}));
}

}  // namespace
