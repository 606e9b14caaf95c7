// show.cpp: draws a board as text, four characters per half step of the lattice.
#include "level_library/show.h"

#include <algorithm>
#include <vector>

std::string ShowBoard(const Board& board) {
  constexpr int StepX = 4;  // half the distance between neighbours on a row
  constexpr int StepY = 4;  // text lines per lattice row
  std::vector<std::string> canvas(GridRows * StepY + 1,
                                  std::string((GridColumns + 1) * 2 * StepX + 1, ' '));
  auto put = [&](int x, int y, char c) {
    if (y >= 0 && y < static_cast<int>(canvas.size()) && x >= 0 &&
        x < static_cast<int>(canvas[y].size())) {
      canvas[y][x] = c;
    }
  };
  auto position = [](GridCell cell, int& x, int& y) {
    x = static_cast<int>(cell.column * 2 * StepX + (cell.row % 2) * StepX + StepX);
    y = static_cast<int>(cell.row * StepY);
  };
  for (std::int64_t i = 0; i < GridCells; ++i) {
    const GridCell cell = CellAt(i);
    if (board[cell] == NoNode) {
      continue;
    }
    int x = 0;
    int y = 0;
    position(cell, x, y);
    put(x, y, board[cell] == FreeNode ? '+' : PieceComplete(board, cell) ? '@' : 'O');
    for (int bit : ArmBits) {
      if ((PieceAt(board, cell) & bit) == 0) {
        continue;
      }
      // Unit steps toward the neighbour in text cells, and how far an arm reaches.
      const int dx = bit == 2 ? 2 : bit == 16 ? -2 : (bit == 1 || bit == 4) ? 1 : -1;
      const int dy = (bit == 2 || bit == 16) ? 0 : (bit == 1 || bit == 32) ? -1 : 1;
      const char c = dy == 0 ? '-' : (dx * dy < 0 ? '/' : '\\');
      const int reach = ArmLinked(board, cell, bit) ? StepY / 2 : 1;
      for (int s = 1; s <= reach; ++s) {
        put(x + dx * s, y + dy * s, c);
        if (dy == 0) {
          put(x + dx * s - dx / 2, y, c);
        }
      }
    }
  }
  // Trim empty rows and the common left margin.
  std::vector<std::string> rows;
  std::size_t margin = std::string::npos;
  for (std::string& line : canvas) {
    line.erase(line.find_last_not_of(' ') + 1);
    if (!line.empty()) {
      margin = std::min(margin, line.find_first_not_of(' '));
    }
  }
  std::size_t first = 0;
  std::size_t last = canvas.size();
  while (first < last && canvas[first].empty()) {
    ++first;
  }
  while (last > first && canvas[last - 1].empty()) {
    --last;
  }
  std::string out;
  for (std::size_t y = first; y < last; ++y) {
    out += (canvas[y].size() > margin ? canvas[y].substr(margin) : "") + "\n";
  }
  return out;
}
