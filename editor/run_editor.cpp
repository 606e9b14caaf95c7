// run_editor.cpp: start-up, the editor screen and shutdown.
#include "editor/run_editor.h"

#include <csignal>
#include <filesystem>
#include <system_error>

#include "editor/command_line.h"
#include "editor/editor_screen.h"
#include "editor/editor_state.h"
#include "editor/recovery.h"
#include "frame/one_game_lock.h"
#include "frame/start_up.h"
#include "frame_parts/screen_layout.h"
#include "frame_parts/version.h"
#include "model/board_geometry.h"
#include "model/level_files.h"
#include "platform/platform.h"
#include "platform/system/atomic_file.h"
#include "platform/system/report.h"

int RunEditor(const std::vector<std::string>& arguments) {
  const ReportingAs editor("quorvane-editor");
  const Outcome<EditorArguments> read = ParseEditorArguments(arguments);
  if (!read) {
    Report(read.reason());
    return 2;
  }
  const EditorArguments& parsed = *read;
  if (parsed.help) {
    PrintOutput(EditorUsage());
    return 0;
  }
  if (parsed.version) {
    PrintOutput(std::string("quorvane-editor ") + QuorvaneVersion + "\n");
    return 0;
  }
  // The game reads everything relative to its folder; so does the editor, through the same code.
  std::error_code error;
  std::filesystem::current_path(parsed.folder, error);
  if (error) {
    Report("cannot enter " + parsed.folder + ": " + error.message());
    return 2;
  }
  // Taken before the display opens: a second editor opens no window and writes nothing.
  const OneEditorLock lock;
  if (!lock.Held()) {
    Report("another level editor is already working in " +
           std::filesystem::current_path(error).string() +
           "; only one may edit a game folder at a time");
    return 0;
  }
  // A file-size limit makes a write fail with an error, as a full disk does, instead of ending
  // the editor without a word and losing the last edit.
  std::signal(SIGXFSZ, SIG_IGN);
  // Half-written recovery files of editors that were killed while writing one.
  RemoveLeftoverWritesOf(RecoveryPath);
  CountLevelFiles();
  const std::int64_t level = parsed.level.value_or(LevelCount + 1);
  if (level > LevelCount + 1) {
    Report("level " + std::to_string(level) + " would leave a gap after level " +
           std::to_string(LevelCount) + ", and the game stops at the first missing level");
    return 2;
  }

  SetProgramNoun("editor");
  OpenDisplay("Quorvane level editor");
  LoadPlayAssets();
  InitBoardGeometry(ScreenLayout.ScreenWidth, ScreenLayout.ScreenHeight);
  // Opened once the board's geometry is known; a file is read as the folder's next level.
  Editor = EditorStateValues{};
  OpenLevelInEditor(level);
  if (!parsed.file.empty()) {
    OpenFileInEditor(parsed.file);
  }
  OfferUnsavedEdits();
  RunEditorScreen();
  ShutdownPlatform();
  return 0;
}
