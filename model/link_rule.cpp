// link_rule.cpp: arm links, piece completeness and the formed board, on any placement.
#include "model/link_rule.h"

// Judges a placement from the bottom up: a piece by its arms, an arm by two reads through MaskAt,
// the board by two counts its caller supplies. MaskAt's bounds test lets an arm point off the
// grid, where it stays present but unlinked.
std::int8_t MaskAt(const Placement& placement, std::int64_t column, std::int64_t row) {
  if (column < 0 || column >= PlacementColumns || row < 0 || row >= PlacementRows) {
    return 0;
  }
  return placement[static_cast<std::size_t>(column * PlacementRows + row)];
}

ArmState EvaluateArm(const Placement& placement, std::int64_t column, std::int64_t row,
                     std::int64_t bit) {
  ArmState arm;
  arm.present = (MaskAt(placement, column, row) & bit) != 0;
  if (arm.present) {
    const GridCell neighbour = NeighbourCell(column, row, bit);
    arm.linked = (MaskAt(placement, neighbour.column, neighbour.row) & PartnerBit(bit)) != 0;
  }
  return arm;
}

PieceEvaluation EvaluatePiece(const Placement& placement, std::int64_t column, std::int64_t row,
                              std::int64_t mask) {
  PieceEvaluation evaluation;
  std::int64_t armsPresent = 0;
  std::int64_t armsLinked = 0;
  for (std::size_t arm = 0; arm < ArmEvaluationOrder.size(); ++arm) {
    evaluation.arms[arm] = EvaluateArm(placement, column, row, ArmEvaluationOrder[arm]);
    armsPresent += evaluation.arms[arm].present ? 1 : 0;
    armsLinked += evaluation.arms[arm].linked ? 1 : 0;
  }
  // Without the armsPresent test, a cell and mask of 64, which hold no arm bit, would pass as 0 ==
  // 0.
  evaluation.complete = mask != 0 && armsPresent > 0 && armsPresent == armsLinked;
  return evaluation;
}

bool BoardFormed(std::int64_t completePieces, std::int64_t pieces, bool carrying) {
  // A negative piece count, which a level's count byte can give, matches no tally of complete
  // pieces, so that board stays unformed.
  return completePieces == pieces && !carrying;
}
