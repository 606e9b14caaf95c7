// level_text.h: the readable level source form, its parser and its writer.
//
// A source holds a name and two grids, "solved:" and "start:". Each grid is ten lines, one per
// lattice row 0..9, of fifteen whitespace-separated positions (odd rows are indented half a step,
// as on the screen). A position is "." (no node), "o" (a free node) or a piece's LinkMask 1..63,
// the sum of its arms: 1 up-right, 2 right, 4 down-right, 8 down-left, 16 left, 32 up-left.
// Lines starting with "#" are comments. The start grid alone suffices for the game; the solved grid
// records the intended solution, which the tests replay.
#pragma once

#include <string>

#include "level_library/board.h"
#include "platform/system/outcome.h"

// The level, or the first problem found in the text; LoadLevelSource names the file in it.
Outcome<LevelSource> ParseLevelText(const std::string& text);
Outcome<LevelSource> LoadLevelSource(const std::string& path);
// The source form; `comment` lines (without "#") are written first. A level without a solved
// layout (an all-NoNode solved board) is written with the start grid only.
std::string FormatLevelText(const LevelSource& level, const std::string& comment = "");
std::string FormatGrid(const Board& board);
