// main_sequence.cpp: the straight sequence of screens that makes up one run of the game.
#include "frame/main_sequence.h"

#include "frame/level_sequence.h"
#include "frame/start_up.h"
#include "frame_parts/asset_catalogue.h"
#include "frame_parts/screen_layout.h"
#include "model/board_geometry.h"
#include "model/carrying.h"
#include "model/level_files.h"
#include "platform/platform.h"
#include "screens/ending_screen.h"
#include "screens/title_screen.h"

namespace {

// Set by the title's "Reset" entry: the levels then start at 1 whatever the progress file holds.
bool ResetRequested = false;

// Title, then the levels, then the ending; returns early when the player presses Escape.
void RunScreens() {
  ResetRequested = false;
  const TitleChoice choice = RunTitleScreen();
  if (choice == TitleChoice::Escape) {
    return;
  }
  ResetRequested = choice == TitleChoice::Reset;
  FreeSprite(SpriteId::Backdrop);

  ReadProgressFile();
  if (ResetRequested) {
    LevelProgress = 1;
  }
  InitBoardGeometry(ScreenLayout.ScreenWidth, ScreenLayout.ScreenHeight);
  // The press that chose the menu entry must be released before the board reacts to the button.
  LatchClick();

  if (PlayLevels() == LevelsOutcome::Escape) {
    return;
  }
  RunEndingScreen();
}

}  // namespace

int RunGame() {
  StartUp();
  RunScreens();
  ShutdownPlatform();
  return 0;
}
