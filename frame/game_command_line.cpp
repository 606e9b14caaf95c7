// game_command_line.cpp: parses the game's command line.
#include "frame/game_command_line.h"

#include "frame_parts/version.h"

// Turns the arguments, without the program name, into one command or a one-line refusal, and
// builds the help and version texts. Help is sought in the whole list before version, so
// "--version --help" gives Help. An empty list means play.
Outcome<GameCommand> ParseGameArguments(const std::vector<std::string>& arguments) {
  for (const std::string& argument : arguments) {
    if (argument == "--help" || argument == "-h") {
      return GameCommand::Help;
    }
  }
  for (const std::string& argument : arguments) {
    if (argument == "--version") {
      return GameCommand::Version;
    }
  }
  // No help or version option is present here, so whatever is left is refused. Only the first
  // argument is named: "-x" as an unknown option, "5" as an argument not taken.
  if (!arguments.empty()) {
    const std::string& first = arguments.front();
    return Outcome<GameCommand>::Failed(
        first.starts_with("-") ? "unknown option \"" + first + "\" (try --help)"
                               : "the game takes no arguments, not \"" + first + "\" (try --help)");
  }
  return GameCommand::Play;
}

std::string GameUsage() {
  return "usage: quorvane [--help | --version]\n"
         "\n"
         "Plays Quorvane, a puzzle of pieces on a hexagonal lattice, on the whole desktop. The\n"
         "game reads images/, sfx/ and levels/ from the current folder and keeps its progress in\n"
         "levels/level. Only one game runs at a time in a folder: a second start says so and "
         "ends.\n"
         "\n"
         "  -h, --help   show this help and end\n"
         "  --version    show the version and end\n";
}

std::string GameVersionLine() {
  // Carries its own newline, as the usage text does, because main prints it unchanged.
  return std::string("quorvane ") + QuorvaneVersion + "\n";
}
