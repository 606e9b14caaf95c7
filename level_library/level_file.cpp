// level_file.cpp: encodes and decodes the binary level file.
#include "level_library/level_file.h"

#include <fstream>
#include <iterator>

namespace {
// One byte for each of the 150 grid positions, then the piece count.
constexpr std::size_t HeaderBytes = static_cast<std::size_t>(GridCells) + 1;
}

std::vector<std::uint8_t> EncodeLevelFile(const Board& board) {
  std::vector<std::uint8_t> bytes;
  for (int value : board.cells) {
    // A node under a piece is written as 1 like a free one; only the piece records below tell them
    // apart.
    bytes.push_back(value == NoNode ? 0 : 1);
  }
  const std::vector<int> masks = PieceMasks(board);
  bytes.push_back(static_cast<std::uint8_t>(masks.size()));
  // Records follow in grid order, three bytes each: column, row, mask.
  for (std::int64_t i = 0; i < GridCells; ++i) {
    if (board.cells[i] > 0) {
      const GridCell cell = CellAt(i);
      bytes.push_back(static_cast<std::uint8_t>(cell.column));
      bytes.push_back(static_cast<std::uint8_t>(cell.row));
      bytes.push_back(static_cast<std::uint8_t>(board.cells[i]));
    }
  }
  return bytes;
}

Outcome<Board> DecodeLevelFile(const std::vector<std::uint8_t>& bytes) {
  using Decoded = Outcome<Board>;
  if (bytes.size() < HeaderBytes) {
    return Decoded::Failed("shorter than the 151-byte header");
  }
  Board board;
  for (std::int64_t i = 0; i < GridCells; ++i) {
    if (bytes[i] > 1) {
      return Decoded::Failed("node byte " + std::to_string(i) + " is neither 0 nor 1");
    }
    board.cells[i] = bytes[i] == 1 ? FreeNode : NoNode;
  }
  const int count = bytes[GridCells];
  // The count is read as a signed byte, so 128 and up stand for negative numbers.
  if (count > 127) {
    return Decoded::Failed("negative piece count");
  }
  // The exact length, 181 bytes for 10 pieces, keeps every record read below inside `bytes`.
  if (bytes.size() != HeaderBytes + 3 * static_cast<std::size_t>(count)) {
    return Decoded::Failed("length does not match " + std::to_string(count) + " pieces");
  }
  for (int k = 0; k < count; ++k) {
    const std::uint8_t* record = &bytes[HeaderBytes + 3 * k];
    const GridCell cell{record[0], record[1]};
    const int mask = record[2];
    const std::string which = "piece " + std::to_string(k + 1);
    // OnLattice comes first because the record's column and row can be any byte, and the board may
    // only be indexed with a cell on the grid.
    if (!OnLattice(cell) || board[cell] == NoNode) {
      return Decoded::Failed(which + " is not on a node");
    }
    // Each accepted piece overwrites FreeNode with its mask, so a second record for the same cell
    // is caught here.
    if (board[cell] != FreeNode) {
      return Decoded::Failed(which + " shares its node with another piece");
    }
    // 63 is all six arm bits together (1 + 2 + 4 + 8 + 16 + 32); 0 would be a piece without arms.
    if (mask < 1 || mask > 63) {
      return Decoded::Failed(which + " has mask " + std::to_string(mask));
    }
    board[cell] = mask;
  }
  return board;
}

bool WriteBytes(const std::string& path, const std::vector<std::uint8_t>& bytes) {
  std::ofstream file(path, std::ios::binary);
  file.write(reinterpret_cast<const char*>(bytes.data()),
             static_cast<std::streamsize>(bytes.size()));
  // False too when the file could not be opened, as the stream is then already in a failed state.
  return static_cast<bool>(file);
}

std::optional<std::vector<std::uint8_t>> ReadBytes(const std::string& path) {
  std::ifstream file(path, std::ios::binary);
  // Only a failed open gives nothing; an empty file gives an empty vector, which DecodeLevelFile
  // refuses as too short.
  if (!file) {
    return std::nullopt;
  }
  return std::vector<std::uint8_t>(std::istreambuf_iterator<char>(file), {});
}
