// A level built by clicks in the editor, shuffled and saved, then played through the game's model.
#include <gtest/gtest.h>

#include <filesystem>

#include "editor/run_editor.h"
#include "level_library/level_text.h"
#include "level_library/replay.h"
#include "level_library/solver.h"
#include "model/board.h"
#include "model/carrying.h"
#include "model/level_files.h"
#include "model/links.h"
#include "platform/platform.h"
#include "tests/editor/editor_script.h"
#include "tests/support/game_folder.h"

namespace {

// Three pieces in a row, which only one order forms: right arm, both arms, left arm.
const Board Picture = BoardOf({{{6, 4}, 2}, {{7, 4}, 18}, {{8, 4}, 16}});

bool EveryPieceComplete() {
  for (std::int64_t slot = 1; slot <= LastSlot(); ++slot) {
    if (!EvaluateSlot(slot).complete) {
      return false;
    }
  }
  return PieceCount() > 0;
}

TEST(EditorRoundTripTest, ABuiltShuffledAndSavedLevelIsFormedByTheSolversMovesInTheGame) {
  ResetHeadlessForEditor();
  TemporaryGameFolder folder;
  BuildByClicks(Picture);
  PressKey('s');
  PressCtrl('s');
  PressKey(KeyEscape);
  ASSERT_EQ(RunEditor({"."}), 0);
  ASSERT_TRUE(std::filesystem::exists("levels/puzzle_1"));

  // The saved source records the picture as its solution.
  const Outcome<LevelSource> source = LoadLevelSource("levels/puzzle_1.txt");
  ASSERT_TRUE(source.ok()) << source.reason();
  EXPECT_EQ(source->solved, Picture);

  // The game's own loader and model, then the solver's arrangement clicked in by the click step.
  InitBoardGeometry(1920, 1080);
  LevelProgress = 1;
  SetUpLevelModel();
  ASSERT_EQ(PieceCount(), 3);
  EXPECT_FALSE(EveryPieceComplete()) << "a saved level is not formed at its start";
  const SolveResult solved = SolveLevel(source->start, 2);
  ASSERT_EQ(solved.solutions, 1);
  const LevelSource toPlay{"", solved.found.front(), source->start};
  Board board = toPlay.start;
  ClickLatch = false;
  for (const Move& move : ReplayMoves(toPlay)) {
    for (const GridCell& cell : ClicksOfMove(board, move)) {
      const ScreenPoint centre = NodeCentre(cell.column, cell.row);
      ReleaseClickLatch(false);
      ClickStep(centre.x, centre.y, true);
    }
    ApplyMove(board, move);
  }
  EXPECT_FALSE(CarryState.carrying);
  EXPECT_TRUE(EveryPieceComplete());
}

}  // namespace
