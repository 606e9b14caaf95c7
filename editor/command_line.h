// command_line.h: the editor's arguments, checked before anything opens: the game folder and the
// level number.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

struct EditorArguments {
  bool help = false;
  std::string folder = ".";
  std::optional<std::int64_t> level;  // none: a new level after the last one
  std::string error;                  // set when the arguments cannot be used
};

// Reads [GAME_FOLDER] [LEVEL_NUMBER] or --help. The folder must be a game folder (one holding a
// levels/ folder); the number, if given, a whole number from 1 to 9999.
EditorArguments ParseEditorArguments(const std::vector<std::string>& arguments);
// The usage line and the keys, as --help prints them.
std::string EditorUsage();
