// A seeded random player on every shipped level: thousands of presses, releases and moves through
// the real game, with the board's bookkeeping checked after every frame.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <iostream>
#include <map>
#include <random>
#include <string>
#include <vector>

#include "frame/main_sequence.h"
#include "frame_parts/asset_catalogue.h"
#include "model/board.h"
#include "model/carrying.h"
#include "model/level_files.h"
#include "platform/headless/headless.h"
#include "tests/support/game_folder.h"
#include "tests/whole_game/game_script.h"

namespace {

namespace fs = std::filesystem;

constexpr int StepsPerLevel = 240;

int ShippedLevels() {
  int count = 0;
  while (fs::exists(fs::path(QUORVANE_GAME_DIR) / "levels" /
                    ("puzzle_" + std::to_string(count + 1)))) {
    ++count;
  }
  return count;
}

struct PlayerCounts {
  int presses = 0;
  int releases = 0;
  int moves = 0;
};

// The nodes of a level file, where the player aims.
std::vector<GridCell> NodesInLevelFile(std::int64_t level) {
  const std::vector<std::uint8_t> bytes = ReadBytes(LevelFilePath(level));
  std::vector<GridCell> nodes;
  for (std::size_t at = 0; at < std::min<std::size_t>(bytes.size(), 150); ++at) {
    if (bytes[at] == 1) {
      nodes.push_back({static_cast<std::int64_t>(at / 10), static_cast<std::int64_t>(at % 10)});
    }
  }
  return nodes;
}

// One frame of input: mostly moves and presses near the level's nodes (a little off, so that some
// miss the 60-pixel catch area), sometimes anywhere on or off the screen; Escape never.
headless::ScriptStep RandomStep(std::mt19937& random, const std::vector<GridCell>& nodes,
                                PlayerCounts& counts) {
  std::uniform_int_distribution<int> percent(0, 99);
  headless::ScriptStep step;
  if (percent(random) < 8 || nodes.empty()) {
    step.x = std::uniform_int_distribution<int>(-100, GameWidth + 100)(random);
    step.y = std::uniform_int_distribution<int>(-100, GameHeight + 100)(random);
  } else {
    const GridCell node =
        nodes[std::uniform_int_distribution<std::size_t>(0, nodes.size() - 1)(random)];
    const ScreenPoint centre = NodeCentre(node.column, node.row);
    step.x = centre.x + std::uniform_int_distribution<int>(-65, 65)(random);
    step.y = centre.y + std::uniform_int_distribution<int>(-65, 65)(random);
  }
  ++counts.moves;
  const int events = percent(random);
  if (events < 30) {
    step.events = {WindowEventKind::LeftPress};
  } else if (events < 60) {
    step.events = {WindowEventKind::LeftRelease};
  } else if (events < 70) {
    step.events = {WindowEventKind::LeftPress, WindowEventKind::LeftRelease};
  } else if (events < 73) {
    step.events = {WindowEventKind::LeftPress, WindowEventKind::LeftRelease, WindowEventKind::Other,
                   WindowEventKind::LeftRelease};
  }
  for (const WindowEventKind event : step.events) {
    counts.presses += event == WindowEventKind::LeftPress;
    counts.releases += event == WindowEventKind::LeftRelease;
  }
  return step;
}

std::vector<std::int64_t> MasksInLevelFile(std::int64_t level) {
  const std::vector<std::uint8_t> bytes = ReadBytes(LevelFilePath(level));
  std::vector<std::int64_t> masks;
  for (std::size_t at = 153; bytes.size() > 150 && at < bytes.size() &&
                             masks.size() < static_cast<std::size_t>(bytes[150]);
       at += 3) {
    masks.push_back(static_cast<std::int8_t>(bytes[at]));
  }
  std::sort(masks.begin(), masks.end());
  return masks;
}

// The board's bookkeeping after a frame; an empty string when it holds.
std::string BoardFault() {
  std::map<std::int64_t, std::int64_t> standingOn;  // placement index -> slot
  std::vector<std::int64_t> masks;
  for (std::int64_t slot = 1; slot <= LastSlot(); ++slot) {
    if (slot == 1 && CarryState.carrying) {
      continue;  // the carry slot stands nowhere
    }
    const std::int64_t column = PieceTable.column[slot];
    const std::int64_t row = PieceTable.row[slot];
    masks.push_back(PieceTable.mask[slot]);
    if (!IsNode(column, row)) {
      return "slot " + std::to_string(slot) + " stands off the lattice";
    }
    if (!standingOn.emplace(column * PlacementRows + row, slot).second) {
      return "two slots stand on one node";
    }
    if (PlacementCell(column, row) != PieceTable.mask[slot]) {
      return "slot " + std::to_string(slot) + "'s cell does not hold its mask";
    }
  }
  for (std::int64_t column = 0; column < PlacementColumns; ++column) {
    for (std::int64_t row = 0; row < PlacementRows; ++row) {
      if (!standingOn.count(column * PlacementRows + row) && PlacementCell(column, row) != 0) {
        return "a node without a piece holds a mask";
      }
    }
  }
  if (CarryState.carrying) {
    masks.push_back(CarryState.carriedMask);
  }
  std::sort(masks.begin(), masks.end());
  if (masks != MasksInLevelFile(LevelProgress)) {
    return "a piece was lost or duplicated";
  }
  return "";
}

// One level: the game started afresh on it, a seeded random player, the board checked after every
// frame.
void SoakLevel(int level) {
  SCOPED_TRACE("level " + std::to_string(level));
  headless::Reset();
  headless::SetScreenSize(GameWidth, GameHeight);
  TemporaryGameFolder folder;
  fs::copy(fs::path(QUORVANE_GAME_DIR) / "levels", "levels",
           fs::copy_options::recursive | fs::copy_options::overwrite_existing);
  const auto bits = static_cast<std::uint32_t>(level);
  WriteBytes("levels/level",
             {static_cast<std::uint8_t>(bits), static_cast<std::uint8_t>(bits >> 8), 0, 0});

  PieceTable = {};  // no pieces until the first level is set up
  std::int64_t framesChecked = 0;
  std::string firstFault;
  bool playing = false;
  headless::SetFrameObserver([&](const Image&, std::int64_t) {
    playing = playing || PieceCount() > 0;
    if (!playing || !firstFault.empty()) {
      return;
    }
    ++framesChecked;
    firstFault = BoardFault();
  });

  ClickMenuEntry(ContinueY);
  InitBoardGeometry(GameWidth, GameHeight);  // for the node centres the player aims at
  std::mt19937 random(static_cast<unsigned>(level));
  PlayerCounts counts;
  const std::vector<GridCell> nodes = NodesInLevelFile(level);
  for (int step = 0; step < StepsPerLevel; ++step) {
    headless::AddStep(RandomStep(random, nodes, counts));
  }
  headless::PressEscape();

  EXPECT_EQ(RunGame(), 0);
  EXPECT_EQ(firstFault, "") << "after frame " << framesChecked << " of play";
  EXPECT_GE(framesChecked, StepsPerLevel);
  int piecesMoved = 0;
  for (const headless::PlayedSound& sound : headless::SoundLog()) {
    piecesMoved += sound.soundId == SoundId::PieceMoved;
  }
  EXPECT_GT(piecesMoved, 0) << "the player never lifted a piece";
  std::cout << "level " << level << ": " << counts.presses << " presses, " << counts.releases
            << " releases, " << counts.moves << " moves, " << piecesMoved
            << " pieces lifted or put down, " << framesChecked << " frames checked\n";
}

// A few levels per process: the game starts afresh for each, and they share the process's start.
constexpr int LevelsPerRun = 5;

class SoakTest : public testing::TestWithParam<int> {};

TEST_P(SoakTest, RandomPlayKeepsEveryPieceInItsPlace) {
  const int first = GetParam();
  const int last = std::min(first + LevelsPerRun - 1, ShippedLevels());
  for (int level = first; level <= last; ++level) {
    SoakLevel(level);
  }
}

INSTANTIATE_TEST_SUITE_P(ShippedLevels, SoakTest,
                         testing::Range(1, ShippedLevels() + 1, LevelsPerRun),
                         [](const testing::TestParamInfo<int>& param) {
                           const int last =
                               std::min(param.param + LevelsPerRun - 1, ShippedLevels());
                           return "levels_" + std::to_string(param.param) + "_to_" +
                                  std::to_string(last);
                         });

}  // namespace
