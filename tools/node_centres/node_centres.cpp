// node_centres.cpp: where the game puts the centre of every grid position on a display of a given
// size, for scripts that click on nodes or look at their pixels (the end-to-end tests and the frame
// harness), so that they ask the game's own geometry instead of keeping a copy of it.
//
//   quorvane_node_centres <width> <height>    one line per grid position: "column row x y"
#include <cstdint>
#include <cstdlib>

#include <string>

#include "model/board_geometry.h"
#include "platform/system/report.h"

namespace {

// A display size in pixels, or 0 for anything that is not a whole positive number.
std::int64_t ParseSize(const char* text) {
  char* end = nullptr;
  const long long value = std::strtoll(text, &end, 10);
  const bool whole = end != text && *end == '\0';
  return whole && value > 0 ? value : 0;
}

}  // namespace

int main(int argc, char** argv) {
  const std::int64_t width = argc == 3 ? ParseSize(argv[1]) : 0;
  const std::int64_t height = argc == 3 ? ParseSize(argv[2]) : 0;
  if (width == 0 || height == 0) {
    Report("usage: quorvane_node_centres <width> <height>");
    return 2;
  }
  const BoardOriginValues origin = BoardOriginFor(width, height);
  std::string table;
  for (std::int64_t column = 0; column < GridColumns; ++column) {
    for (std::int64_t row = 0; row < GridRows; ++row) {
      const ScreenPoint centre = NodeCentreFrom(origin, column, row);
      table += std::to_string(column) + " " + std::to_string(row) + " " + std::to_string(centre.x) +
               " " + std::to_string(centre.y) + "\n";
    }
  }
  PrintOutput(table);
  return 0;
}
