// Playing the level being edited in the game's own play loop: the level forms as in the game, and
// the game's level numbers, its progress file and the level in the editor stay as they were.
#include <gtest/gtest.h>

#include <cstdint>
#include <fstream>
#include <string>
#include <vector>

#include "editor/editor_state.h"
#include "editor/level_store.h"
#include "editor/run_editor.h"
#include "level_library/level_file.h"
#include "level_library/level_text.h"
#include "model/asset_numbers.h"
#include "model/level_files.h"
#include "platform/headless/headless.h"
#include "tests/editor/editor_script.h"
#include "tests/support/game_folder.h"

namespace {

// Three pieces in a row; swapping the first two forms it.
const Board Picture = BoardOf({{{6, 4}, 2}, {{7, 4}, 18}, {{8, 4}, 16}});
const Board Start = BoardOf({{{6, 4}, 18}, {{7, 4}, 2}, {{8, 4}, 16}});

std::size_t ChimesPlayed() {
  std::size_t chimes = 0;
  for (const headless::PlayedSound& sound : headless::SoundLog()) {
    chimes += sound.soundId == SoundId::Chime ? 1 : 0;
  }
  return chimes;
}

TEST(PlayFromEditorTest, AFormedPlayLeavesTheLevelsAndTheProgressFileAsTheyWere) {
  ResetHeadlessForEditor();
  // A tenth of a second a frame: the formed level's pause of two seconds passes in 21 frames.
  headless::SetFramePeriod(100);
  TemporaryGameFolder folder;
  const std::string progressPath = ProgressFilePath;
  const std::vector<std::uint8_t> progress = {1, 0, 0, 0};
  ASSERT_TRUE(WriteBytes(progressPath, progress));
  // Level 1 is not the last: the game would move on from it to level 2 and store that.
  ASSERT_TRUE(WriteBytes(LevelFilePath(1), EncodeLevelFile(Start)));
  ASSERT_TRUE(WriteBytes(LevelFilePath(2), EncodeLevelFile(Start)));
  std::ofstream(LevelSourcePath(1)) << FormatLevelText({"Row", Picture, Start});
  const std::int64_t levelProgress = LevelProgress;

  PressKey('p');
  headless::Hover(960, 540);  // the play's first frame sees the button up
  ClickCell({6, 4});          // lift the three-armed piece
  ClickCell({7, 4});          // swap it with the one there
  ClickCell({6, 4});          // put that one down: formed
  for (int frame = 0; frame < 30; ++frame) {
    headless::Hover(960, 540);
  }
  PressKey(KeyEscape);  // nothing changed: the editor leaves at once
  ASSERT_EQ(RunEditor({".", "1"}), 0);

  EXPECT_EQ(ChimesPlayed(), 1u) << "the level formed in the play";
  EXPECT_EQ(Editor.message, "Formed in play; the level is as it was");
  EXPECT_EQ(StartOf(Editor.level), Start);
  EXPECT_EQ(LevelProgress, levelProgress);
  EXPECT_EQ(LevelCount, 2);
  EXPECT_EQ(ReadBytes(progressPath), progress);
  EXPECT_EQ(ReadBytes(LevelFilePath(1)), EncodeLevelFile(Start));
}

}  // namespace
