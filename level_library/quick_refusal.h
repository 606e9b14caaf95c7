// quick_refusal.h: reasons a level can never be formed that are found by counting, before any
// search.
#pragma once

#include <optional>
#include <string>

#include "level_library/board.h"

// Why no arrangement of the board's pieces over its nodes can form it, when counting alone shows
// it; nothing when the board may be formable (only a search can tell then). Every reason given is
// certain: a board refused here has no arrangement.
std::optional<std::string> QuickRefusal(const Board& start);
