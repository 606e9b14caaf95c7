// links.cpp: the link rule, arm by arm, and the completeness of each slot in a frame.
#include "model/links.h"

std::array<bool, PieceCapacity + 1> CompleteFlags{};
std::int64_t CompleteCount = 0;

ArmState EvaluateArm(std::int64_t column, std::int64_t row, std::int64_t bit) {
  // Both ends test each other's cells, so a link is always mutual. The neighbour need not be a node
  // nor complete; a position outside the PlacementGrid reads as empty.
  ArmState arm;
  arm.present = (PlacementCell(column, row) & bit) != 0;
  if (arm.present) {
    const GridCell neighbour = NeighbourCell(column, row, bit);
    arm.linked = (PlacementCell(neighbour.column, neighbour.row) & PartnerBit(bit)) != 0;
  }
  return arm;
}

bool SlotOnBoard(std::int64_t slot) {
  return !(CarryState.carrying && slot == 1);
}

bool SlotComplete(std::int64_t mask, std::int64_t armsPresent, std::int64_t armsLinked) {
  return mask != 0 && armsPresent == armsLinked && armsPresent > 0;
}

SlotEvaluation EvaluateSlot(std::int64_t slot) {
  SlotEvaluation evaluation;
  std::int64_t armsPresent = 0;
  std::int64_t armsLinked = 0;
  for (std::size_t arm = 0; arm < ArmEvaluationOrder.size(); ++arm) {
    evaluation.arms[arm] =
        EvaluateArm(PieceTable.column[slot], PieceTable.row[slot], ArmEvaluationOrder[arm]);
    armsPresent += evaluation.arms[arm].present ? 1 : 0;
    armsLinked += evaluation.arms[arm].linked ? 1 : 0;
  }
  evaluation.complete = SlotComplete(PieceTable.mask[slot], armsPresent, armsLinked);
  return evaluation;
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
