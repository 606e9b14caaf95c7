// links.h: which arms are linked, which pieces are complete, and when a level is formed.
//
// Evaluation reads only the PlacementGrid. The play-field drawing asks it arm by arm, in two passes
// per frame (bars, then pieces), and records completeness slot by slot in the piece pass.
#pragma once

#include <array>
#include <cstdint>

#include "model/board.h"

// Arm order of both board passes.
inline constexpr std::array<std::int64_t, 6> ArmEvaluationOrder = {1, 2, 4, 32, 8, 16};

struct ArmState {
  bool present = false;
  bool linked = false;
};

// Arm `bit` of the piece standing on (column, row): present when the PlacementGrid cell there has
// the bit, linked when it is present and the neighbour cell in that direction has the partner bit.
// Cells outside the 17 x 12 PlacementGrid read as empty.
ArmState EvaluateArm(std::int64_t column, std::int64_t row, std::int64_t bit);
// False for the carry slot while a piece is carried: it stands on no node.
bool SlotOnBoard(std::int64_t slot);
// A slot with a non-zero mask is complete when it has arms and all of them are linked.
bool SlotComplete(std::int64_t mask, std::int64_t armsPresent, std::int64_t armsLinked);

// One slot's arms in ArmEvaluationOrder, and whether the slot is complete.
struct SlotEvaluation {
  std::array<ArmState, ArmEvaluationOrder.size()> arms{};
  bool complete = false;
};
SlotEvaluation EvaluateSlot(std::int64_t slot);

// Per frame: completeness of slots 1..n, and their count.
extern std::array<bool, PieceCapacity + 1> CompleteFlags;
extern std::int64_t CompleteCount;
// The frame's evaluation of the whole board: clears CompleteFlags, sets the flag of every complete
// slot 1..n in slot order (the carry slot skipped while a piece is carried), then counts them.
void EvaluateBoard();
