// board_state.cpp: the per-level model of nodes and pieces and the model steps of a level set-up.
#include "model/board.h"
#include "model/formed_level.h"
#include "model/level_files.h"
#include "model/link_rule.h"

std::array<std::int8_t, GridColumns * GridRows> NodeGrid{};
PieceTableArrays PieceTable;
Placement PlacementGrid{};
CarryStateValues CarryState;
GlowPulseValues GlowPulse;

namespace {

bool InPlacementGrid(std::int64_t column, std::int64_t row) {
  return column >= 0 && column < PlacementColumns && row >= 0 && row < PlacementRows;
}

}  // namespace

bool IsNode(std::int64_t column, std::int64_t row) {
  if (column < 0 || column >= GridColumns || row < 0 || row >= GridRows) {
    return false;
  }
  return NodeGrid[column * GridRows + row] == 1;
}

std::int8_t PlacementCell(std::int64_t column, std::int64_t row) {
  return MaskAt(PlacementGrid, column, row);
}

void SetPlacementCell(std::int64_t column, std::int64_t row, std::int8_t mask) {
  if (InPlacementGrid(column, row)) {
    PlacementGrid[column * PlacementRows + row] = mask;
  }
}

std::int64_t PieceCount() {
  return PieceTable.mask[0];
}

std::int64_t LastSlot() {
  const std::int64_t count = PieceCount();
  return count < 0 ? 0 : (count > PieceCapacity ? PieceCapacity : count);
}

void ClearLevelModel() {
  CarryState = {};
  PieceTable = {};
  GlowPulse = {.value = 20, .step = 2};
  NodeGrid = {};
  FormedTimer = {};
}

void FillPlacementGrid() {
  // A record whose position lies outside the grid keeps its slot but is entered in no cell; when
  // two records name one position, the later one's mask stays. Only a mask's low 8 bits fit a cell.
  PlacementGrid = {};
  for (std::int64_t slot = 1; slot <= LastSlot(); ++slot) {
    SetPlacementCell(PieceTable.column[slot], PieceTable.row[slot],
                     static_cast<std::int8_t>(PieceTable.mask[slot] & 0xFF));
  }
}

void SetUpLevelModel() {
  ClearLevelModel();
  LoadLevelFile(LevelProgress);
  FillPlacementGrid();
}

void SetUpLevelModelFrom(const LevelBoard& board) {
  ClearLevelModel();
  NodeGrid = board.nodes;
  PieceTable = board.pieces;
  FillPlacementGrid();
}

void ShowLevelBoard(const LevelBoard& board) {
  const GlowPulseValues pulse = GlowPulse;
  SetUpLevelModelFrom(board);
  GlowPulse = pulse;
}
