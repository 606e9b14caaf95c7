// level_text.cpp: parses and writes level sources.
#include "level_library/level_text.h"

#include <fstream>
#include <sstream>
#include <vector>

namespace {

// Splitting on whitespace makes the indent of odd rows irrelevant. Cells are written as they are
// read, so a failed line leaves its earlier positions in `board`; ParseLevelText then returns the
// failure instead of the level.
Outcome<> ParseGridLine(const std::string& line, int row, Board& board) {
  std::istringstream tokens(line);
  std::string token;
  int column = 0;
  while (tokens >> token) {
    if (column >= GridColumns) {
      return Outcome<>::Failed("row " + std::to_string(row) + " has more than 15 positions");
    }
    int value = NoNode;
    if (token == "o") {
      value = FreeNode;
    } else if (token != ".") {
      // std::stoi accepts a numeric prefix, so `used` must cover the whole token: "12x" gives 12
      // with used 2 of 3 and is refused. Text without a number or beyond int throws; used = 0 then
      // fails the same test, as a token is never empty.
      std::size_t used = 0;
      try {
        value = std::stoi(token, &used);
      } catch (...) {
        used = 0;
      }
      if (used != token.size() || value < 1 || value > 63) {
        return Outcome<>::Failed("row " + std::to_string(row) + ": '" + token +
                                 "' is not '.', 'o' or a mask 1..63");
      }
    }
    board[{column, row}] = value;
    ++column;
  }
  if (column != GridColumns) {
    return Outcome<>::Failed("row " + std::to_string(row) + " has " + std::to_string(column) +
                             " positions, not 15");
  }
  return {};
}

}  // namespace

Outcome<LevelSource> ParseLevelText(const std::string& text) {
  using Parsed = Outcome<LevelSource>;
  LevelSource level;
  std::istringstream lines(text);
  std::string line;
  Board* grid = nullptr;
  int row = 0;
  bool haveSolved = false;
  bool haveStart = false;
  while (std::getline(lines, line)) {
    // std::getline strips only the '\n', so a line ending in CR LF would otherwise miss the exact
    // match with "start:".
    if (!line.empty() && line.back() == '\r') {
      line.pop_back();
    }
    // An open grid claims its ten lines before blanks and comments are skipped, so a blank or "#"
    // line inside it is an error. From row 10 on, lines are read as headers again.
    if (grid != nullptr && row < GridRows) {
      if (const Outcome<> read = ParseGridLine(line, row, *grid); !read) {
        return Parsed::Failed(read.reason());
      }
      ++row;
      continue;
    }
    if (line.empty() || line[0] == '#') {
      continue;
    }
    // Searching backwards from position 0 can match only at the start of the line. A later name
    // replaces an earlier one.
    if (line.rfind("name:", 0) == 0) {
      const auto begin = line.find_first_not_of(' ', 5);
      level.name = begin == std::string::npos ? "" : line.substr(begin);
    } else if (line == "solved:" || line == "start:") {
      bool& seen = line == "solved:" ? haveSolved : haveStart;
      if (seen) {
        return Parsed::Failed("two '" + line + "' grids");
      }
      seen = true;
      grid = line == "solved:" ? &level.solved : &level.start;
      row = 0;
    } else {
      return Parsed::Failed("unexpected line: " + line);
    }
  }
  // Catches text that ends inside the grid opened last.
  if (grid != nullptr && row < GridRows) {
    return Parsed::Failed("a grid ends after " + std::to_string(row) + " of 10 rows");
  }
  // A missing solved grid is no error: it stays a default Board, which FormatLevelText leaves out.
  if (!haveStart) {
    return Parsed::Failed("no 'start:' grid");
  }
  return level;
}

Outcome<LevelSource> LoadLevelSource(const std::string& path) {
  std::ifstream file(path);
  if (!file) {
    return Outcome<LevelSource>::Failed("cannot read " + path);
  }
  std::stringstream text;
  text << file.rdbuf();
  Outcome<LevelSource> parsed = ParseLevelText(text.str());
  if (!parsed) {
    return Outcome<LevelSource>::Failed(path + ": " + parsed.reason());
  }
  return parsed;
}

std::string FormatGrid(const Board& board) {
  std::string out;
  for (int row = 0; row < GridRows; ++row) {
    // Each position is four characters wide, so two spaces are half a step.
    std::string line = row % 2 == 1 ? "  " : "";
    for (int column = 0; column < GridColumns; ++column) {
      const int value = board[{column, row}];
      std::string token = value == NoNode ? "." : value == FreeNode ? "o" : std::to_string(value);
      // Right-aligns the token: "63" gets two spaces, "o" three. A token longer than four
      // characters would wrap the unsigned count.
      line += std::string(4 - token.size(), ' ') + token;
    }
    out += line + "\n";
  }
  return out;
}

std::string FormatLevelText(const LevelSource& level, const std::string& comment) {
  std::string out;
  std::istringstream commentLines(comment);
  std::string line;
  while (std::getline(commentLines, line)) {
    out += "# " + line + "\n";
  }
  out += "name: " + level.name + "\n";
  if (level.solved != Board{}) {
    out += "solved:\n" + FormatGrid(level.solved);
  }
  out += "start:\n" + FormatGrid(level.start);
  return out;
}
