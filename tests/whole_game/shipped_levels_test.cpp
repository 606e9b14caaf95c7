// Every shipped level formed through the real game on the smallest display a level must fit and on
// the reference display: the solver's arrangement turned into lifts and put-downs, each pressed at
// a node centre that the player can see.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <ostream>
#include <string>

#include "frame/main_sequence.h"
#include "frame_parts/asset_catalogue.h"
#include "frame_parts/caption_boxes.h"
#include "level_library/level_sources.h"
#include "level_library/level_text.h"
#include "level_library/replay.h"
#include "level_library/safe_area.h"
#include "level_library/solver.h"
#include "platform/headless/headless.h"
#include "tests/support/game_folder.h"
#include "tests/whole_game/game_script.h"

namespace {

// One run of the game: a display and the levels played on it, from `first` to `last`.
struct PlayCase {
  Display display;
  int first;
  int last;
};

void PrintTo(const PlayCase& c, std::ostream* out) {
  *out << DisplayName(c.display) << " levels " << c.first << "-" << c.last;
}

bool Inside(const PixelBox& box, const ScreenPoint& point) {
  return point.x >= box.left && point.x <= box.right && point.y >= box.top && point.y <= box.bottom;
}

// A press the player could make: on the screen and on neither caption.
bool Seen(const ScreenPoint& point, Display display) {
  return point.x >= 0 && point.y >= 0 && point.x < display.width && point.y < display.height &&
         !Inside(LevelCaptionBox(display.width, display.height), point) &&
         !Inside(VersionCaptionBox(display.width, display.height), point);
}

// The level with the arrangement the solver finds in place of the stored one.
LevelSource SolvedBySolver(int level) {
  const Outcome<LevelSource> parsed = LoadLevelSource(ShippedLevelSource(level));
  EXPECT_TRUE(parsed.ok()) << "level " << level << ": " << parsed.reason();
  LevelSource source = parsed ? *parsed : LevelSource{};
  const SolveResult result = SolveLevel(source.start, 1);
  EXPECT_FALSE(result.found.empty()) << "level " << level;
  if (!result.found.empty()) {
    source.solved = result.found.front();
  }
  return source;
}

void PlayLevel(int level, Display display) {
  const LevelSource source = SolvedBySolver(level);
  const BoardOriginValues origin = BoardOriginFor(display.width, display.height);
  Board board = source.start;
  for (const Move& move : ReplayMoves(source)) {
    for (const GridCell& cell : ClicksOfMove(board, move)) {
      const ScreenPoint centre = NodeCentreFrom(origin, cell.column, cell.row);
      ASSERT_TRUE(CellWholeOn(cell, display) && Seen(centre, display))
          << "level " << level << ": node (" << cell.column << ", " << cell.row
          << ") is not seen whole";
      headless::Hold(centre.x, centre.y);
      headless::Release(centre.x, centre.y);
    }
    ApplyMove(board, move);
  }
}

// Nothing in play but the pause after a formed level reads the clock, so long frames let that pause
// pass in a few frames: the levels are formed through the same clicks at a fraction of the cost.
constexpr std::int64_t FramePeriod = 250;
constexpr std::int64_t FormedPauseMilliseconds = 2000;

// Idle frames over the bottom-right corner, where no safe node lies, outlasting the pause after a
// formed level.
void WaitOutPause(Display display) {
  for (std::int64_t frame = 0; frame < FormedPauseMilliseconds / FramePeriod + 2; ++frame) {
    headless::Hover(display.width - 10, display.height - 10);
  }
}

class ShippedLevelsTest : public testing::TestWithParam<PlayCase> {};

TEST_P(ShippedLevelsTest, EveryLevelIsFormedWithClicksOnNodesThePlayerSees) {
  const PlayCase& c = GetParam();
  const int last = std::min(c.last, ShippedLevelCount);
  ASSERT_LE(c.first, last);
  headless::Reset();
  headless::SetScreenSize(c.display.width, c.display.height);
  headless::SetFrameLimit(60000);  // a level that does not form would stall the script
  headless::SetFramePeriod(FramePeriod);
  TemporaryGameFolder folder;
  std::filesystem::copy(
      std::filesystem::path(QUORVANE_GAME_DIR) / "levels", "levels",
      std::filesystem::copy_options::recursive | std::filesystem::copy_options::overwrite_existing);
  WriteBytes("levels/level", {static_cast<std::uint8_t>(c.first), 0, 0, 0});

  const std::int64_t menuX = c.display.width / 2;
  headless::Hold(menuX, c.display.height / 2 + 50 + 20);  // "Continue"
  headless::Release(menuX, c.display.height / 2 + 50 + 20);
  for (int level = c.first; level <= last; ++level) {
    PlayLevel(level, c.display);
    WaitOutPause(c.display);
  }
  if (last == ShippedLevelCount) {
    headless::Hold(menuX, c.display.height / 2 + 110 + 20);  // the ending's "= EXIT ="
    headless::Release(menuX, c.display.height / 2 + 110 + 20);
  } else {
    headless::PressEscape();
  }

  EXPECT_EQ(RunGame(), 0);
  int chimes = 0;
  for (const headless::PlayedSound& sound : headless::SoundLog()) {
    chimes += sound.soundId == SoundId::Chime;
  }
  EXPECT_EQ(chimes, last - c.first + 1) << "every level played was formed";
  const std::vector<std::uint8_t> progress = ReadBytes("levels/level");
  ASSERT_EQ(progress.size(), 4u);
  // The progress file names the level after the last one formed, or keeps the last level.
  EXPECT_EQ(progress[0], std::min(last + 1, ShippedLevelCount));
}

// The levels in two parts per display, so the runs share the test time; the later levels have more
// pieces to move, so the first part holds more levels. The second part runs to the last level.
constexpr int AllTheRest = 999;
INSTANTIATE_TEST_SUITE_P(Displays, ShippedLevelsTest,
                         testing::Values(PlayCase{SmallestDisplay, 1, 55},
                                         PlayCase{SmallestDisplay, 56, AllTheRest},
                                         PlayCase{ReferenceDisplay, 1, 55},
                                         PlayCase{ReferenceDisplay, 56, AllTheRest}),
                         [](const testing::TestParamInfo<PlayCase>& param) {
                           return std::to_string(param.param.display.width) + "x" +
                                  std::to_string(param.param.display.height) + "_from_" +
                                  std::to_string(param.param.first);
                         });

}  // namespace
