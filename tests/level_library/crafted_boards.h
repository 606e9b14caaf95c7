// crafted_boards.h: boards the search tests share.
#pragma once

#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include "level_library/level_text.h"

// The given pieces (0 for a free node) on the given cells.
inline Board Holding(const std::vector<std::pair<GridCell, int>>& cells) {
  Board board;
  for (const auto& [cell, mask] : cells) {
    board[cell] = mask;
  }
  return board;
}

// 24 pieces on 30 nodes whose arms pair up by count, yet no arrangement forms it: a formable level
// with a down-right arm and an up-left arm taken from two pieces apart. Only a search to the end
// shows it.
inline Board UnformableThirtyNodes() {
  const Outcome<LevelSource> parsed = ParseLevelText(
      "name: Unformable\n"
      "start:\n"
      "   .   .   .   .   .   .   .   .   .   .   .   .   .   .   .\n"
      "     .   .   .   .   o  16  13  58  35   9   o   .   .   .   .\n"
      "   .   .   .   .  53   6   4  44   o  60   o   .   .   .   .\n"
      "     .   .   .   o  18  43   4  23   .   .   .   .   .   .   .\n"
      "   .   .   .   .  20  32   2   .   .   .   .   .   .   .   .\n"
      "     .   .   .   .  37   2  43   .   .   .   .   .   .   .   .\n"
      "   .   .   .   .   .  16  40  33   .   .   .   .   .   .   .\n"
      "     .   .   .   .   .   o  28   .   .   .   .   .   .   .   .\n"
      "   .   .   .   .   .   .   .   .   .   .   .   .   .   .   .\n"
      "     .   .   .   .   .   .   .   .   .   .   .   .   .   .   .\n");
  EXPECT_TRUE(parsed.ok()) << parsed.reason();
  return parsed ? parsed->start : Board{};
}
