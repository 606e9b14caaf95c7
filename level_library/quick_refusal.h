// quick_refusal.h: reasons a level can never be formed that are found by counting and by a
// person's deductions, before any search.
#pragma once

#include <optional>
#include <string>

#include "level_library/board.h"

// Why no arrangement of the board's pieces over its nodes can form it, when counting alone shows
// it: arms without opposite arms, or pieces without nodes that have neighbours where their arms
// point. Every reason given is certain: a board refused here has no arrangement.
std::optional<std::string> CountingRefusal(const Board& start);

// The counting refusals, then the grader's deductions (DeductionRefusal in grader.h): nothing when
// the board may be formable (only a search can tell then). Every reason is certain, and it takes
// milliseconds.
std::optional<std::string> QuickRefusal(const Board& start);
