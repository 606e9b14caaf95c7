// main.cpp: the game executable's entry point.
#include <string>
#include <vector>

#include "frame/game_command_line.h"
#include "frame/main_sequence.h"
#include "frame/one_game_lock.h"
#include "platform/platform.h"
#include "platform/system/report.h"

namespace {

// Exit status of a command line the game cannot use, as for the level editor.
constexpr int UsageExitCode = 2;

}  // namespace

int main(int argc, char** argv) {
  // Before anything writes or opens a file: a closed standard descriptor would be taken by the
  // next file or connection opened.
  OpenClosedStandardDescriptors();
  SetReportingName("quorvane");
  const Outcome<GameCommand> command =
      ParseGameArguments(std::vector<std::string>(argv + 1, argv + argc));
  if (!command) {
    Report(command.reason());
    return UsageExitCode;
  }
  switch (*command) {
    case GameCommand::Help:
      PrintOutput(GameUsage());
      return 0;
    case GameCommand::Version:
      PrintOutput(GameVersionLine());
      return 0;
    case GameCommand::Play:
      break;
  }
  // Taken before the display opens: a second game opens no window and writes nothing.
  if (!TakeOneGameLock()) {
    Report("a game is already running in this folder");
    return 0;
  }
  return RunGame();
}
