// link_rule.h: the link rule on a placement of pieces: which arms link, which pieces are complete,
// and when a board is formed.
//
// Pure functions of the placement they are given, with no game state: the game asks them about its
// PlacementGrid, and the level tools about their boards, so both judge a board the same way.
#pragma once

#include <array>
#include <cstdint>

#include "model/board_geometry.h"

// The mask standing on (column, row); 0 outside the 17 x 12 placement.
std::int8_t MaskAt(const Placement& placement, std::int64_t column, std::int64_t row);

// Arm order of both board passes.
inline constexpr std::array<std::int64_t, 6> ArmEvaluationOrder = {1, 2, 4, 32, 8, 16};

struct ArmState {
  bool present = false;
  bool linked = false;
};

// Arm `bit` on (column, row): present when the mask standing there has the bit, linked when it is
// present and the neighbour cell in that direction has the partner bit. The neighbour need not be
// complete, nor a node; both ends test each other's cells, so a link is always mutual.
ArmState EvaluateArm(const Placement& placement, std::int64_t column, std::int64_t row,
                     std::int64_t bit);

// One piece's arms in ArmEvaluationOrder, and whether it is complete.
struct PieceEvaluation {
  std::array<ArmState, ArmEvaluationOrder.size()> arms{};
  bool complete = false;
};

// The piece whose own mask is `mask`, standing on (column, row). Its arms are read from the cell,
// which another piece named on the same position may have overwritten. It is complete when its
// own mask is not 0 and the cell shows at least one arm, every one of them linked.
PieceEvaluation EvaluatePiece(const Placement& placement, std::int64_t column, std::int64_t row,
                              std::int64_t mask);

// Formed: as many complete pieces as pieces, and none carried. A board without pieces is formed.
bool BoardFormed(std::int64_t completePieces, std::int64_t pieces, bool carrying);
