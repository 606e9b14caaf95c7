// quick_refusal.h: reasons a level can never be formed that are found by counting and by a
// person's deductions, before any search.
#pragma once

#include "level_library/board.h"
#include "platform/system/outcome.h"

// Done unless counting alone shows that no arrangement of the board's pieces over its nodes can
// form it: arms without opposite arms, or pieces without nodes that have neighbours where their
// arms point. Every reason given is certain: a board refused here has no arrangement.
Outcome<> CountingCheck(const Board& start);

// The counting check, then the grader's deductions (DeductionCheck in grader.h): done when the
// board may be formable (only a search can tell then). Every reason is certain, and it takes
// milliseconds.
Outcome<> QuickCheck(const Board& start);
// QuickCheck with its reason in bare words, without the "no arrangement forms it: " that a
// deduction's reason starts with: for callers that say that part in their own sentence.
Outcome<> QuickCheckInBareWords(const Board& start);
