// links.cpp: the link rule on the game's PlacementGrid, and the completeness of each slot in a
// frame.
#include "model/links.h"

std::array<bool, PieceCapacity + 1> CompleteFlags{};
std::int64_t CompleteCount = 0;

ArmState EvaluateArm(std::int64_t column, std::int64_t row, std::int64_t bit) {
  return EvaluateArm(PlacementGrid, column, row, bit);
}

bool SlotOnBoard(std::int64_t slot) {
  return !(CarryState.carrying && slot == 1);
}

PieceEvaluation EvaluateSlot(std::int64_t slot) {
  return EvaluatePiece(PlacementGrid, PieceTable.column[slot], PieceTable.row[slot],
                       PieceTable.mask[slot]);
}

void EvaluateBoard() {
  CompleteFlags = {};
  for (std::int64_t slot = 1; slot <= LastSlot(); ++slot) {
    if (SlotOnBoard(slot)) {
      CompleteFlags[static_cast<std::size_t>(slot)] = EvaluateSlot(slot).complete;
    }
  }
  CompleteCount = 0;
  for (const bool complete : CompleteFlags) {
    CompleteCount += complete ? 1 : 0;
  }
}
