// Every shipped level, played through the real game from its start to its stored solution.
#include <gtest/gtest.h>

#include <filesystem>

#include "frame_parts/asset_catalogue.h"
#include "frame/main_sequence.h"
#include "platform/headless/headless.h"
#include "tests/support/game_folder.h"
#include "tests/whole_game/game_script.h"
#include "tools/levels/level_sources.h"
#include "tools/levels/level_text.h"
#include "tools/levels/replay.h"

namespace {

// Clicks through one level's replay moves, as a player would with the mouse.
void PlayLevel(int level) {
  const ParseResult parsed = LoadLevelSource(ShippedLevelSource(level));
  ASSERT_TRUE(parsed.level) << "level " << level << ": " << parsed.error;
  Board board = parsed.level->start;
  for (const Move& move : ReplayMoves(*parsed.level)) {
    for (const Cell& cell : ClicksOfMove(board, move)) {
      const PixelPoint centre = CellCentre(cell);
      headless::Hold(centre.x, centre.y);
      headless::Release(centre.x, centre.y);
    }
    ApplyMove(board, move);
  }
}

TEST(ShippedLevelsTest, EveryLevelIsFormedByItsReplayAndTheGameReachesTheEnding) {
  headless::Reset();
  headless::SetScreenSize(GameWidth, GameHeight);
  headless::SetFrameLimit(40000);  // a level that does not form would stall the script
  TemporaryGameFolder folder;
  std::filesystem::copy(
      std::filesystem::path(QUORVANE_GAME_DIR) / "levels", "levels",
      std::filesystem::copy_options::recursive | std::filesystem::copy_options::overwrite_existing);
  std::filesystem::remove("levels/level");

  ClickMenuEntry(ContinueY);
  for (int level = 1; level <= ShippedLevelCount; ++level) {
    PlayLevel(level);
    WaitOutFormedPause();
  }
  ClickMenuEntry(ExitY);

  EXPECT_EQ(RunGame(), 0);
  EXPECT_EQ(headless::StepsLeft(), 1u) << "the ending's exit entry ended the game";
  int chimes = 0;
  for (const headless::PlayedSound& sound : headless::SoundLog()) {
    chimes += sound.soundId == SoundId::Chime;
  }
  EXPECT_EQ(chimes, ShippedLevelCount);
  const std::vector<std::uint8_t> progress = ReadBytes("levels/level");
  ASSERT_EQ(progress.size(), 4u);
  EXPECT_EQ(progress[0], ShippedLevelCount);
}

}  // namespace
