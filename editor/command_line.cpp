// command_line.cpp: parses and checks the editor's command line.
#include "editor/command_line.h"

#include <filesystem>
#include <system_error>

namespace {

// Tied to the four-digit limit in IsLevelNumber; raising one means raising the other.
constexpr std::int64_t HighestLevelNumber = 9999;

// An empty text is not digits, and neither is one with a sign, a space or a point.
bool IsDigits(const std::string& text) {
  return !text.empty() && text.find_first_not_of("0123456789") == std::string::npos;
}

// The tests run in this order because std::stoll throws on text that is no number or is too large:
// digits first, then length, and only then the value. "0007" passes as 7, while "0" and "00007"
// are refused.
bool IsLevelNumber(const std::string& text) {
  return IsDigits(text) && text.size() <= 4 && std::stoll(text) >= 1 &&
         std::stoll(text) <= HighestLevelNumber;
}

bool IsFolder(const std::string& path) {
  // With an error code the query does not throw; a path that cannot be examined simply counts as
  // no folder.
  std::error_code error;
  return std::filesystem::is_directory(path, error);
}

// Looks only for the levels/ folder, not for any level inside it, so a game folder with no levels
// yet is accepted.
Outcome<> CheckGameFolder(const std::string& folder) {
  if (!IsFolder(folder)) {
    return Outcome<>::Failed(folder + " is not a folder");
  }
  if (!IsFolder((std::filesystem::path(folder) / "levels").string())) {
    return Outcome<>::Failed(folder + " holds no levels/ folder: it is not a game folder");
  }
  return {};
}

// A level file named on the command line, made absolute now: the editor enters the game folder
// before it reads it.
Outcome<std::string> AbsoluteLevelFile(const std::string& path) {
  std::error_code error;
  if (!std::filesystem::exists(path, error)) {
    return Outcome<std::string>::Failed(path + " does not exist");
  }
  // Refuses folders and devices, which exist but hold no level text to read.
  if (!std::filesystem::is_regular_file(path, error)) {
    return Outcome<std::string>::Failed(path + " is not a level source or level file");
  }
  // Resolved against the folder the editor was started in. The normalising works on the text
  // alone: from /home/games, "../sent/a.txt" becomes "/home/sent/a.txt", and symbolic links are
  // not followed.
  std::string absolute = std::filesystem::absolute(path, error).lexically_normal().string();
  if (error) {
    return Outcome<std::string>::Failed(path + ": " + error.message());
  }
  return absolute;
}

// The second argument: a level number, or any other word as the path of a level file.
Outcome<> ReadLevelArgument(const std::string& argument, EditorArguments& parsed) {
  // Digits always mean a level number, even if a file has that name; "./12" reaches such a file.
  // An empty argument also goes this way, so that it gets the message about numbers rather than
  // one about a missing path.
  if (IsDigits(argument) || argument.empty()) {
    if (!IsLevelNumber(argument)) {
      return Outcome<>::Failed("the level number must be a whole number from 1 to " +
                               std::to_string(HighestLevelNumber) + ", not \"" + argument + "\"");
    }
    parsed.level = std::stoll(argument);
    return {};
  }
  Outcome<std::string> file = AbsoluteLevelFile(argument);
  if (!file) {
    // The reason is wrapped again because the two outcomes carry different value types.
    return Outcome<>::Failed(file.reason());
  }
  parsed.file = std::move(*file);
  return {};
}

// The folder and level words, apart from the options; "--" ends the options.
struct Words {
  // Kept in the order given, since ReadWords tells the folder from the level by position.
  std::vector<std::string> words;
  std::string firstUnknownOption;  // empty when every option is known
};

// Sorts every argument in one pass, setting the help and version flags in `parsed` and leaving the
// other words unjudged. An unknown option does not stop the scan, so a --help after it is still
// seen.
Words TakeOptions(const std::vector<std::string>& arguments, EditorArguments& parsed) {
  Words taken;
  bool optionsEnded = false;
  for (const std::string& argument : arguments) {
    // A lone "-" and an empty argument are words, not options. After "--" everything is a word,
    // including names that begin with a dash and a second "--".
    if (optionsEnded || argument.size() < 2 || argument[0] != '-') {
      taken.words.push_back(argument);
    } else if (argument == "--") {
      optionsEnded = true;
    } else if (argument == "--help" || argument == "-h") {
      parsed.help = true;
    } else if (argument == "--version") {
      parsed.version = true;
    } else if (taken.firstUnknownOption.empty()) {
      // Only the first unknown option is kept, as the error message names just one.
      taken.firstUnknownOption = argument;
    }
  }
  return taken;
}

// The folder and level words once the options are known to be good.
Outcome<EditorArguments> ReadWords(const std::vector<std::string>& words, EditorArguments parsed) {
  // `parsed` comes in by value with its options set; a failure drops the copy, so no half-filled
  // arguments reach the caller.
  if (words.size() > 2) {
    return Outcome<EditorArguments>::Failed("too many arguments (--help lists them)");
  }
  // A single word naming a file, not a folder, is a level to open in the current folder.
  std::error_code error;
  // With one word, anything but a regular file is taken as the folder, so a lone "12" names a
  // folder, not level 12. A mistyped file name is therefore reported by CheckGameFolder as not
  // being a folder.
  if (words.size() == 1 && std::filesystem::is_regular_file(words[0], error)) {
    Outcome<std::string> file = AbsoluteLevelFile(words[0]);
    if (!file) {
      return Outcome<EditorArguments>::Failed(file.reason());
    }
    // `folder` keeps its default ".", so the current folder must itself pass the game folder check
    // below.
    parsed.file = std::move(*file);
  } else {
    if (!words.empty()) {
      parsed.folder = words[0];
    }
    if (words.size() == 2) {
      // Sets either `level` or `file`, not both. It runs before the folder check, so when both
      // words are bad the message is about the second one. A relative file path here is taken from
      // the starting folder, not from the game folder named before it.
      if (const Outcome<> level = ReadLevelArgument(words[1], parsed); !level) {
        return Outcome<EditorArguments>::Failed(level.reason());
      }
    }
  }
  // Both branches end here, so a file from elsewhere still needs a game folder to go with it.
  if (const Outcome<> gameFolder = CheckGameFolder(parsed.folder); !gameFolder) {
    return Outcome<EditorArguments>::Failed(gameFolder.reason());
  }
  return parsed;
}

}  // namespace

// Works in two stages: TakeOptions separates options from words, then ReadWords checks the words
// against the disk. Whether a number fits the run of levels present is not checked here, only its
// range.
Outcome<EditorArguments> ParseEditorArguments(const std::vector<std::string>& arguments) {
  EditorArguments parsed;
  const Words taken = TakeOptions(arguments, parsed);
  // Comes before the other checks, so "--help --bogus" still shows the help, and neither flag
  // needs a game folder. If both flags are given, both are returned set.
  if (parsed.help || parsed.version) {
    return parsed;
  }
  if (!taken.firstUnknownOption.empty()) {
    return Outcome<EditorArguments>::Failed("unknown option " + taken.firstUnknownOption +
                                            " (--help lists the options)");
  }
  return ReadWords(taken.words, std::move(parsed));
}

// Fixed text, so its figures and keys do not follow the code. The 14 px repeats CentreRadius in
// board_pointing.cpp, and the short key list in DrawEditingFrame names many of the same actions; a
// change to either needs a matching change here.
std::string EditorUsage() {
  return "usage: quorvane-editor [GAME_FOLDER] [LEVEL_NUMBER | FILE]\n"
         "       quorvane-editor FILE\n"
         "       quorvane-editor --help | --version\n"
         "\n"
         "Edits level LEVEL_NUMBER of the game in GAME_FOLDER (default: the current folder, and a\n"
         "new level after the last one). It opens levels/puzzle_N.txt, or else levels/puzzle_N,\n"
         "and saves both. Levels are played in an unbroken run from 1, so the number may be at\n"
         "most one more than the last level. FILE is a level source or a level file from any\n"
         "folder (one a friend sent); saving it adds it to the game folder as the next level.\n"
         "\n"
         "Mouse:\n"
         "  left click on an empty lattice position    add a free node (drawn as a ring)\n"
         "  left click on a node, toward a direction   toggle the arm that points that way: click\n"
         "                                             inside the node's 120 px square, at least\n"
         "                                             14 px from its centre (a free node gets a\n"
         "                                             piece)\n"
         "  left click at the middle of an edge        add both arms of the link between two\n"
         "  between two nodes                          nodes; again: remove both\n"
         "  right click on a piece / on a free node    remove the piece / the node\n"
         "Every lattice position shows as a dot: pale inside the safe area, where every display\n"
         "from 1280 x 720 up shows a piece whole, dim outside it.\n"
         "Keys:\n"
         "  S        shuffle the formed picture into a start (again: another shuffle)\n"
         "  F        back to the formed picture\n"
         "  V        prove the level as it stands (the start, or the formed picture as a start),\n"
         "           without shuffling\n"
         "  G        generate a new level: type the number of pieces (2 up to one on every\n"
         "           position of the safe area) and a seed, then Enter\n"
         "  N        name the level (the prompt starts empty; Enter alone keeps the name)\n"
         "  P        play the shuffled start in the game; Escape comes back\n"
         "  M        after \"more than one solution\": show the next place where two\n"
         "           arrangements differ\n"
         "  Ctrl+S   save levels/puzzle_N and levels/puzzle_N.txt\n"
         "  Ctrl+O   open another level: type its number or the path of a file, then Enter\n"
         "  Ctrl+Z   undo          Ctrl+Y   redo\n"
         "  Escape   stop a search that is running; otherwise leave (asks first when there are\n"
         "           unsaved changes)\n"
         "\n"
         "Links: an arm links only when the neighbouring node in its direction holds a piece with\n"
         "the opposite arm pointing back; an arm toward a free node or toward a piece without\n"
         "that arm stays dark. A piece is complete when every arm links, and the level is formed\n"
         "when every piece is complete.\n"
         "\n"
         "Unique: once shuffled, the status line says whether exactly one arrangement of the\n"
         "pieces over the nodes forms the level (identical pieces count once). With more than "
         "one,\n"
         "the places where two arrangements differ are marked: an arm added or moved there, or a\n"
         "spare free node removed, usually leaves one.\n"
         "\n"
         "Difficulty: the number of pieces (or gaps) the solver tried on a node before it had\n"
         "found every arrangement, the same search effort that the level tool's `difficulty`\n"
         "command lists as \"explored\" for each level. It grows with the choices a player\n"
         "weighs: the shipped levels run from under 20 (levels 1 to 13) through about 55 (level\n"
         "20), about 300 (level 30) and about 3000 (level 45) to about 40000 (level 62), so a new\n"
         "level's number shows where it falls in the game's curve.\n"
         "\n"
         "Searches (solving, proving, shuffling, generating) run while the editor stays live;\n"
         "each stops after 5 seconds and says so, and Escape stops one at once. A level is\n"
         "saved as unique only when the proof finished.\n"
         "\n"
         "Unsaved edits are kept in editor-recovery.txt in the game folder until they are saved\n"
         "or left; after a crash, a logout or a closed display the next start offers them back.\n"
         "\n"
         "One editor works in a game folder at a time; a second one says so and ends. The game\n"
         "may run in the same folder meanwhile: the editor never writes its progress file.\n";
}
