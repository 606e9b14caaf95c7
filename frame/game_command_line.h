// game_command_line.h: the game's own few options, answered before anything else is opened.
#pragma once

#include <string>
#include <vector>

#include "platform/system/outcome.h"

enum class GameCommand { Play, Help, Version };

// Without arguments the game plays; --help (or -h) and --version answer and end; anything else is
// refused, with what was wrong in one line.
Outcome<GameCommand> ParseGameArguments(const std::vector<std::string>& arguments);
// What --help and --version print.
std::string GameUsage();
std::string GameVersionLine();
