// links.h: the link rule asked about the game's own board, and the completeness of each slot in a
// frame.
//
// Evaluation reads only the PlacementGrid. The play-field drawing asks it arm by arm, in two passes
// per frame (bars, then pieces), and records completeness slot by slot in the piece pass.
#pragma once

#include <array>
#include <cstdint>

#include "model/board.h"
#include "model/link_rule.h"

// Arm `bit` of the piece standing on (column, row) of the PlacementGrid.
ArmState EvaluateArm(std::int64_t column, std::int64_t row, std::int64_t bit);
// False for the carry slot while a piece is carried: it stands on no node.
bool SlotOnBoard(std::int64_t slot);
// One slot's arms in ArmEvaluationOrder, and whether the slot is complete.
PieceEvaluation EvaluateSlot(std::int64_t slot);

// Per frame: completeness of slots 1..n, and their count.
extern std::array<bool, PieceCapacity + 1> CompleteFlags;
extern std::int64_t CompleteCount;
// The frame's evaluation of the whole board: clears CompleteFlags, sets the flag of every complete
// slot 1..n in slot order (the carry slot skipped while a piece is carried), then counts them.
void EvaluateBoard();
