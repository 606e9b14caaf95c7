// game_command_line.h: the game's own few options, answered before anything else is opened.
#pragma once

#include <string>
#include <vector>

enum class GameCommand { Play, Help, Version, Refuse };

struct GameArguments {
  GameCommand command = GameCommand::Play;
  std::string error;  // with Refuse: what was wrong, in one line
};

// Without arguments the game plays; --help (or -h) and --version answer and end; anything else is
// refused.
GameArguments ParseGameArguments(const std::vector<std::string>& arguments);
// What --help and --version print.
std::string GameUsage();
std::string GameVersionLine();
