// model_fixture.h: model tests run in a fresh temporary game folder with the model at its start
// state.
#pragma once

#include <gtest/gtest.h>

#include <array>
#include <cctype>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "model/board.h"
#include "tests/support/game_folder.h"

// Column, row and mask of one PieceTable slot.
using SlotValues = std::array<std::int64_t, 3>;
SlotValues Slot(std::int64_t slot);

// Runs each test in a new game folder and resets every piece of model state to its start-of-run
// value, with the board geometry of a 1920 x 1080 display.
class ModelTest : public ::testing::Test {
 protected:
  void SetUp() override;
  void TearDown() override;

 private:
  std::unique_ptr<TemporaryGameFolder> folder_;
};

// Writes level 1 with a node under every piece inside the 15 x 10 grid plus `extraNodes`, and runs
// the model steps of its set-up.
void SetUpBoard(const std::vector<PieceRecord>& pieces,
                const std::vector<GridCell>& extraNodes = {});

// Advances the headless backend's virtual clock the way the game does: one 1 ms sleep at a time.
void LetTimePass(std::int64_t milliseconds);

// A test name made of the letters and digits of a table case's `name`, for readable test output.
template <typename Case>
std::string CaseName(const ::testing::TestParamInfo<Case>& param) {
  std::string name;
  bool upper = true;
  for (const char letter : param.param.name) {
    if (std::isalnum(static_cast<unsigned char>(letter))) {
      name += upper ? static_cast<char>(std::toupper(static_cast<unsigned char>(letter))) : letter;
    }
    upper = !std::isalnum(static_cast<unsigned char>(letter));
  }
  return name;
}
