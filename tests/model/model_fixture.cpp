// model_fixture.cpp: the per-test game folder and model reset, and the board helpers.
#include "tests/model/model_fixture.h"

#include "model/carrying.h"
#include "model/formed_level.h"
#include "model/level_files.h"
#include "model/links.h"
#include "model/model_reset.h"
#include "platform/headless/headless.h"

// Gives each model test a clean start, writes boards as level files so that they pass through the
// real loading code, and moves virtual time forward.
SlotValues Slot(std::int64_t slot) {
  return {PieceTable.column[slot], PieceTable.row[slot], PieceTable.mask[slot]};
}

void ModelTest::SetUp() {
  headless::Reset();
  folder_ = std::make_unique<TemporaryGameFolder>();
  ResetModel();
  // Has to follow ResetModel, which puts the board origin and arm offsets back to their
  // start-of-run values.
  InitBoardGeometry(1920, 1080);
}

void ModelTest::TearDown() {
  folder_.reset();
}

void SetUpBoard(const std::vector<PieceRecord>& pieces, const std::vector<GridCell>& extraNodes) {
  std::vector<GridCell> nodes = extraNodes;
  const std::vector<GridCell> underPieces = NodesUnder(pieces);
  nodes.insert(nodes.end(), underPieces.begin(), underPieces.end());
  WriteBytes("levels/puzzle_1", LevelFileBytes(nodes, pieces));
  // Selects levels/puzzle_1, the file just written, so it must be set before SetUpLevelModel.
  LevelProgress = 1;
  SetUpLevelModel();
}

void LetTimePass(std::int64_t milliseconds) {
  for (std::int64_t elapsed = 0; elapsed < milliseconds; ++elapsed) {
    SleepOneMillisecond();
  }
}
