// level_file.h: the game's binary level file, "levels/puzzle_N": 150 node bytes (column by column,
// 1 for a node), a piece count, then column, row and mask per piece.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "level_library/board.h"
#include "platform/system/outcome.h"

// The bytes of a level whose pieces start as on `board`, pieces in column-by-column order.
std::vector<std::uint8_t> EncodeLevelFile(const Board& board);

// Reads a level file strictly: exact length, node bytes 0 or 1, pieces on distinct nodes,
// masks 1..63. The board, or the first problem found.
Outcome<Board> DecodeLevelFile(const std::vector<std::uint8_t>& bytes);

bool WriteBytes(const std::string& path, const std::vector<std::uint8_t>& bytes);
std::optional<std::vector<std::uint8_t>> ReadBytes(const std::string& path);
