// shipped_level_rules.h: the rules every shipped level keeps, as a list of problems (empty when
// it passes).
#pragma once

#include <string>
#include <vector>

#include "tools/levels/board.h"
#include "tools/levels/safe_area.h"

// The start board alone: at least one piece, masks 1..63 on nodes, every node whole on a
// 1920 x 1080 display (see CellWholeOn), and not formed at the start.
std::vector<std::string> CheckBoard(const Board& start);
// A source: the start board's checks, plus a solved grid with the same nodes and the same pieces
// in which every piece is complete.
std::vector<std::string> CheckSource(const LevelSource& level);
