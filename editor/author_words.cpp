// author_words.cpp: pieces and unseen marks in words.
#include "editor/author_words.h"

#include <array>

#include "frame_parts/screen_layout.h"
#include "level_library/safe_area.h"

namespace {

// Arm bits in clockwise order from the top right, as the lattice numbers them.
constexpr std::array<const char*, 6> ArmDirections = {"up-right",  "right", "down-right",
                                                      "down-left", "left",  "up-left"};

}  // namespace

// Walks ArmBits and ArmDirections by the same index, so both must keep the same order. Zero and
// negative values carry no arms and are answered before any bit is tested.
std::string PieceInWords(int value) {
  if (value <= 0) {
    return "no piece";
  }
  std::vector<std::string> arms;
  for (std::size_t index = 0; index < ArmBits.size(); ++index) {
    if ((value & ArmBits[index]) != 0) {
      arms.push_back(ArmDirections[index]);
    }
  }
  std::string text = arms.size() == 1 ? "a piece with one arm, " : "a piece with arms ";
  for (std::size_t index = 0; index < arms.size(); ++index) {
    if (index > 0) {
      // The last arm is joined by "and", the earlier ones by commas: with three arms, index 1 gets
      // ", " and index 2 gets " and ".
      text += index + 1 == arms.size() ? " and " : ", ";
    }
    text += arms[index];
  }
  return text;
}

std::string UnseenMarksText(const std::vector<GridCell>& marks) {
  // Built from the current screen layout on each call, so the answer follows the display size in
  // use.
  const Display display{static_cast<int>(ScreenLayout.ScreenWidth),
                        static_cast<int>(ScreenLayout.ScreenHeight)};
  std::string text;
  for (const GridCell& cell : marks) {
    if (!CellWholeOn(cell, display)) {
      // Text that is still empty means this is the first unseen mark, which brings the opening
      // words; later ones add only a comma. The leading semicolon lets the result be appended to a
      // sentence.
      text += (text.empty() ? "; not on this display: " : ", ") + PositionText(cell);
    }
  }
  return text;
}
