// formed_level_test.cpp: the formed level, its chime, the pause, and moving on.
#include <cstdint>
#include <filesystem>
#include <vector>

#include "model/asset_numbers.h"
#include "model/board.h"
#include "model/formed_level.h"
#include "model/level_files.h"
#include "model/links.h"
#include "platform/headless/headless.h"
#include "tests/model/model_fixture.h"

namespace {

// Plays single frames against the test clock to check when a level counts as formed, when the
// chime sounds and when the game moves on. Frame evaluates the board, lets one millisecond pass
// and then calls CheckLevel, which works on the shared FormedTimer and LevelProgress. The
// fixture's linked pair is complete from the first frame, so a test can go straight to the waiting
// time.
std::size_t ChimesPlayed() {
  std::size_t chimes = 0;
  for (const headless::PlayedSound& sound : headless::SoundLog()) {
    chimes += sound.soundId == SoundId::Chime ? 1 : 0;
  }
  return chimes;
}

// One frame as the play loop runs it after the click step: evaluate, present, sleep, check.
LevelCheckResult Frame() {
  EvaluateBoard();
  LetTimePass(1);
  return CheckLevel();
}

class LevelCheckTest : public ModelTest {
 protected:
  void SetUp() override {
    ModelTest::SetUp();
    LevelCount = 3;
    SetUpBoard({{5, 4, 2}, {6, 4, 16}});
  }
};

TEST_F(LevelCheckTest, FormsOnlyWhenEveryPieceIsCompleteAndNoneIsCarried) {
  SetUpBoard({{5, 4, 2}, {6, 4, 16}, {8, 4, 2}});
  EXPECT_EQ(Frame(), LevelCheckResult::KeepPlaying);
  EXPECT_FALSE(FormedTimer.formed);

  EvaluateBoard();
  // Forced after EvaluateBoard, so that the carried piece is the one thing left that keeps the
  // level from forming.
  CompleteCount = PieceCount();
  CarryState.carrying = true;
  EXPECT_EQ(CheckLevel(), LevelCheckResult::KeepPlaying);
  EXPECT_FALSE(FormedTimer.formed);
  EXPECT_EQ(ChimesPlayed(), 0u);
}

TEST_F(LevelCheckTest, ChimesOnceAndMovesOnStrictlyAfterTwoSeconds) {
  EXPECT_EQ(Frame(), LevelCheckResult::KeepPlaying);
  EXPECT_TRUE(FormedTimer.formed);
  EXPECT_EQ(FormedTimer.formedAt, Milliseconds());
  ASSERT_EQ(ChimesPlayed(), 1u);
  EXPECT_EQ(headless::SoundLog()[0].rate, 0);  // the chime keeps its own rate

  // Frame adds a millisecond of its own: 1999 + 1 is exactly 2000 and still waits, and the next
  // frame makes it 2001.
  LetTimePass(1999);
  EXPECT_EQ(Frame(), LevelCheckResult::KeepPlaying);  // exactly 2000 ms
  EXPECT_EQ(ChimesPlayed(), 1u);
  EXPECT_EQ(LevelProgress, 1);
  EXPECT_FALSE(std::filesystem::exists(ProgressFilePath));

  EXPECT_EQ(Frame(), LevelCheckResult::NextLevel);  // 2001 ms
  EXPECT_FALSE(FormedTimer.formed);
  EXPECT_EQ(LevelProgress, 2);
  EXPECT_EQ(ReadBytes(ProgressFilePath), (std::vector<std::uint8_t>{2, 0, 0, 0}));
}

TEST_F(LevelCheckTest, AfterTheLastLevelTheEndingFollowsAndTheFileIsKept) {
  WriteBytes(ProgressFilePath, {3, 0, 0, 0});
  LevelProgress = 3;
  SetUpLevelModel();  // no file for level 3 here: an empty level, formed at once
  EXPECT_EQ(Frame(), LevelCheckResult::KeepPlaying);
  EXPECT_TRUE(FormedTimer.formed);
  LetTimePass(2001);
  EXPECT_EQ(CheckLevel(), LevelCheckResult::EndingFollows);
  // LevelProgress goes past LevelCount, from 3 to 4, but this is not saved: the file still names
  // the last level.
  EXPECT_EQ(LevelProgress, 4);
  EXPECT_EQ(ReadBytes(ProgressFilePath), (std::vector<std::uint8_t>{3, 0, 0, 0}));
}

TEST_F(LevelCheckTest, ALevelWithANegativeCountNeverForms) {
  std::vector<std::uint8_t> bytes = LevelFileBytes({}, {});
  // Byte 150 follows the 150 node cells and holds the piece count. 0x80 reads as -128, which the
  // number of complete pieces cannot equal, unlike the 0 of an empty level, which forms at once.
  bytes[150] = 0x80;
  WriteBytes("levels/puzzle_1", bytes);
  SetUpLevelModel();
  for (int frame = 0; frame < 3; ++frame) {
    EXPECT_EQ(Frame(), LevelCheckResult::KeepPlaying);
  }
  EXPECT_FALSE(FormedTimer.formed);
  EXPECT_EQ(ChimesPlayed(), 0u);
}

TEST_F(LevelCheckTest, SetUpStartsTheNextLevelUnformed) {
  EXPECT_EQ(Frame(), LevelCheckResult::KeepPlaying);
  ASSERT_TRUE(FormedTimer.formed);
  SetUpLevelModel();
  EXPECT_FALSE(FormedTimer.formed);
}

}  // namespace
