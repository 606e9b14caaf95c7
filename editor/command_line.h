// command_line.h: the editor's arguments, checked before anything opens: the game folder and the
// level to open, by number or as a file from anywhere.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "platform/system/outcome.h"

struct EditorArguments {
  bool help = false;
  bool version = false;
  std::string folder = ".";
  std::optional<std::int64_t> level;  // none: a new level after the last one
  std::string file;                   // a level source or level file to open, as an absolute path
};

// Reads --help, --version, or [GAME_FOLDER] [LEVEL_NUMBER | FILE], or FILE alone (in the current
// folder). The folder must be a game folder (one holding a levels/ folder); the number, if given,
// a whole number from 1 to 9999; a file, a regular file. Not done, for one line's reason, when the
// arguments cannot be used (unless they ask for help or the version, which need nothing else).
Outcome<EditorArguments> ParseEditorArguments(const std::vector<std::string>& arguments);
// The usage line, the mouse actions, the keys and what the editor's words mean, as --help prints
// them.
std::string EditorUsage();
