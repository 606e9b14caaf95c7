// main.cpp: the game executable's entry point.
#include <cstdio>
#include <string>
#include <vector>

#include "frame/game_command_line.h"
#include "frame/main_sequence.h"
#include "frame/one_game_lock.h"
#include "platform/platform.h"

namespace {

// Exit status of a command line the game cannot use, as for the level editor.
constexpr int UsageExitCode = 2;

}  // namespace

int main(int argc, char** argv) {
  // Before anything writes or opens a file: a closed standard descriptor would be taken by the
  // next file or connection opened.
  OpenClosedStandardDescriptors();
  const GameArguments arguments =
      ParseGameArguments(std::vector<std::string>(argv + 1, argv + argc));
  switch (arguments.command) {
    case GameCommand::Help:
      std::fputs(GameUsage().c_str(), stdout);
      return 0;
    case GameCommand::Version:
      std::fputs(GameVersionLine().c_str(), stdout);
      return 0;
    case GameCommand::Refuse:
      std::fprintf(stderr, "quorvane: %s\n", arguments.error.c_str());
      return UsageExitCode;
    case GameCommand::Play:
      break;
  }
  // Taken before the display opens: a second game opens no window and writes nothing.
  if (!TakeOneGameLock()) {
    std::fputs("quorvane: a game is already running in this folder\n", stderr);
    return 0;
  }
  return RunGame();
}
