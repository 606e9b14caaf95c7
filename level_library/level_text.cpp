// level_text.cpp: parses and writes level sources.
#include "level_library/level_text.h"

#include <fstream>
#include <sstream>
#include <vector>

namespace {

bool ParseGridLine(const std::string& line, int row, Board& board, std::string& error) {
  std::istringstream tokens(line);
  std::string token;
  int column = 0;
  while (tokens >> token) {
    if (column >= GridColumns) {
      error = "row " + std::to_string(row) + " has more than 15 positions";
      return false;
    }
    int value = NoNode;
    if (token == "o") {
      value = FreeNode;
    } else if (token != ".") {
      std::size_t used = 0;
      try {
        value = std::stoi(token, &used);
      } catch (...) {
        used = 0;
      }
      if (used != token.size() || value < 1 || value > 63) {
        error = "row " + std::to_string(row) + ": '" + token + "' is not '.', 'o' or a mask 1..63";
        return false;
      }
    }
    board[{column, row}] = value;
    ++column;
  }
  if (column != GridColumns) {
    error = "row " + std::to_string(row) + " has " + std::to_string(column) + " positions, not 15";
    return false;
  }
  return true;
}

}  // namespace

ParseResult ParseLevelText(const std::string& text) {
  ParseResult result;
  LevelSource level;
  std::istringstream lines(text);
  std::string line;
  Board* grid = nullptr;
  int row = 0;
  bool haveSolved = false;
  bool haveStart = false;
  while (std::getline(lines, line)) {
    if (!line.empty() && line.back() == '\r') {
      line.pop_back();
    }
    if (grid != nullptr && row < GridRows) {
      if (!ParseGridLine(line, row, *grid, result.error)) {
        return result;
      }
      ++row;
      continue;
    }
    if (line.empty() || line[0] == '#') {
      continue;
    }
    if (line.rfind("name:", 0) == 0) {
      const auto begin = line.find_first_not_of(' ', 5);
      level.name = begin == std::string::npos ? "" : line.substr(begin);
    } else if (line == "solved:" || line == "start:") {
      bool& seen = line == "solved:" ? haveSolved : haveStart;
      if (seen) {
        result.error = "two '" + line + "' grids";
        return result;
      }
      seen = true;
      grid = line == "solved:" ? &level.solved : &level.start;
      row = 0;
    } else {
      result.error = "unexpected line: " + line;
      return result;
    }
  }
  if (grid != nullptr && row < GridRows) {
    result.error = "a grid ends after " + std::to_string(row) + " of 10 rows";
    return result;
  }
  if (!haveStart) {
    result.error = "no 'start:' grid";
    return result;
  }
  result.level = level;
  return result;
}

ParseResult LoadLevelSource(const std::string& path) {
  std::ifstream file(path);
  if (!file) {
    return {std::nullopt, "cannot read " + path};
  }
  std::stringstream text;
  text << file.rdbuf();
  ParseResult result = ParseLevelText(text.str());
  if (!result.level) {
    result.error = path + ": " + result.error;
  }
  return result;
}

std::string FormatGrid(const Board& board) {
  std::string out;
  for (int row = 0; row < GridRows; ++row) {
    std::string line = row % 2 == 1 ? "  " : "";
    for (int column = 0; column < GridColumns; ++column) {
      const int value = board[{column, row}];
      std::string token = value == NoNode ? "." : value == FreeNode ? "o" : std::to_string(value);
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
