// command_line.cpp: parses and checks the editor's command line.
#include "editor/command_line.h"

#include <filesystem>
#include <system_error>

namespace {

constexpr std::int64_t HighestLevelNumber = 9999;

bool IsLevelNumber(const std::string& text) {
  return !text.empty() && text.size() <= 4 &&
         text.find_first_not_of("0123456789") == std::string::npos && std::stoll(text) >= 1 &&
         std::stoll(text) <= HighestLevelNumber;
}

std::string CheckGameFolder(const std::string& folder) {
  std::error_code error;
  if (!std::filesystem::is_directory(folder, error)) {
    return folder + " is not a folder";
  }
  if (!std::filesystem::is_directory(std::filesystem::path(folder) / "levels", error)) {
    return folder + " holds no levels/ folder: it is not a game folder";
  }
  return "";
}

}  // namespace

EditorArguments ParseEditorArguments(const std::vector<std::string>& arguments) {
  EditorArguments parsed;
  for (const std::string& argument : arguments) {
    if (argument == "--help" || argument == "-h") {
      parsed.help = true;
      return parsed;
    }
  }
  if (arguments.size() > 2) {
    parsed.error = "too many arguments";
    return parsed;
  }
  if (!arguments.empty()) {
    parsed.folder = arguments[0];
  }
  if (arguments.size() == 2) {
    if (!IsLevelNumber(arguments[1])) {
      parsed.error = "the level number must be a whole number from 1 to " +
                     std::to_string(HighestLevelNumber) + ", not \"" + arguments[1] + "\"";
      return parsed;
    }
    parsed.level = std::stoll(arguments[1]);
  }
  parsed.error = CheckGameFolder(parsed.folder);
  return parsed;
}

std::string EditorUsage() {
  return "usage: quorvane-editor [GAME_FOLDER] [LEVEL_NUMBER]\n"
         "\n"
         "Edits level LEVEL_NUMBER of the game in GAME_FOLDER (default: the current folder, and a\n"
         "new level after the last one). It opens levels/puzzle_N.txt, or else levels/puzzle_N, "
         "and\n"
         "saves both. Levels are played in an unbroken run from 1, so the number may be at most\n"
         "one more than the last level.\n"
         "\n"
         "Mouse:\n"
         "  left click on an empty lattice position    add a free node\n"
         "  left click on a node, toward a direction   toggle that arm (a free node gets a piece)\n"
         "  right click on a piece / on a free node    remove the piece / the node\n"
         "Keys:\n"
         "  S        shuffle the formed picture into a start (again: another shuffle)\n"
         "  F        back to the formed picture\n"
         "  G        generate a new level: type the number of pieces and a seed, then Enter\n"
         "  P        play the shuffled start in the game; Escape comes back\n"
         "  Ctrl+S   save levels/puzzle_N and levels/puzzle_N.txt\n"
         "  Ctrl+O   open another level: type its number, then Enter\n"
         "  Ctrl+Z   undo          Ctrl+Y   redo\n"
         "  Escape   leave (asks first when there are unsaved changes)\n";
}
