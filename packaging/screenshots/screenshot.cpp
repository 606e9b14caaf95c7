// screenshot.cpp: the title and the level editor as a player first sees them, drawn by the game
// itself on the headless backend and written to picture files, for the software centres.
//
//   quorvane_screenshot title GAME_FOLDER OUT.png
//   quorvane_screenshot editor GAME_FOLDER LEVEL OUT.png
// The title is shown with the pointer on "Continue"; the editor with the shipped level open, once
// its proof of the level has ended, the pointer resting off the board. (The level screenshots come
// from quorvane_preview.)
#include <filesystem>
#include <string>
#include <vector>

#include "editor/run_editor.h"
#include "editor/search_worker.h"
#include "frame/start_up.h"
#include "frame_parts/screen_layout.h"
#include "model/screen_geometry.h"
#include "platform/headless/headless.h"
#include "platform/platform.h"
#include "platform/system/report.h"
#include "screens/title_screen.h"
#include "tools/image/frame_file.h"

namespace {

constexpr const char* Usage =
    "usage: quorvane_screenshot title GAME_FOLDER OUT.png\n"
    "       quorvane_screenshot editor GAME_FOLDER LEVEL OUT.png\n";

constexpr std::int64_t ShotWidth = ReferenceWidth;
constexpr std::int64_t ShotHeight = ReferenceHeight;
// The frame kept: the menu has answered the pointer, the editor has drawn its proof's outcome.
constexpr std::int64_t ShownFrame = 3;
// Frames the editor gets in all before the script's Escape ends it.
constexpr std::int64_t EditorFrames = 6;

// Keeps frame ShownFrame; each frame waits first for a search the editor started, so that the
// frame kept shows its outcome whatever the machine's speed.
void KeepShownFrame(Image& shown) {
  headless::Reset();
  headless::SetScreenSize(ShotWidth, ShotHeight);
  headless::SetFrameObserver([&shown](const Image& frame, std::int64_t number) {
    WaitForSearchEnd();
    if (number == ShownFrame) {
      shown = frame;
    }
  });
}

bool EnterFolder(const std::string& folder) {
  std::error_code error;
  std::filesystem::current_path(folder, error);
  if (error) {
    ReportText("cannot enter " + folder + ": " + error.message() + "\n");
    return false;
  }
  return true;
}

// The title as the game starts it; Escape, held from the frame after the one kept, ends it.
bool DrawTitle(const std::string& gameFolder, Image& shown) {
  if (!EnterFolder(gameFolder)) {
    return false;
  }
  KeepShownFrame(shown);
  StartUp();
  // Inside "Continue", whose top the title puts 50 px below the middle line.
  const std::int64_t continueX = ScreenLayout.ScreenWidth / 2;
  const std::int64_t continueY = ScreenLayout.ScreenHeight / 2 + 50 + 20;
  for (std::int64_t frame = 1; frame <= ShownFrame; ++frame) {
    headless::Hover(continueX, continueY);
  }
  headless::AddStep({continueX, continueY, {}, true});
  RunTitleScreen();
  ShutdownPlatform();
  return true;
}

// The editor as `quorvane-editor GAME_FOLDER LEVEL` opens a shipped level.
bool DrawEditor(const std::string& gameFolder, const std::string& level, Image& shown) {
  KeepShownFrame(shown);
  SetSearchBudget(30.0);
  for (std::int64_t frame = 1; frame < EditorFrames; ++frame) {
    headless::Hover(1700, 950);
  }
  headless::PressKey(KeyEscape, false);
  return RunEditor({gameFolder, level}) == 0;
}

}  // namespace

int main(int argc, char** argv) {
  SetReportingName("quorvane_screenshot");
  const std::vector<std::string> arguments(argv + 1, argv + argc);
  Image shown;
  bool drawn = false;
  std::string output;
  if (arguments.size() == 3 && arguments[0] == "title") {
    output = std::filesystem::absolute(arguments[2]).string();
    drawn = DrawTitle(arguments[1], shown);
  } else if (arguments.size() == 4 && arguments[0] == "editor") {
    output = std::filesystem::absolute(arguments[3]).string();
    drawn = DrawEditor(arguments[1], arguments[2], shown);
  } else {
    ReportText(Usage);
    return 2;
  }
  if (!drawn || shown.pixels.empty()) {
    Report("nothing was drawn for " + output);
    return 1;
  }
  if (!WriteFrameFile(shown, output)) {
    Report("cannot write " + output);
    return 1;
  }
  return 0;
}
