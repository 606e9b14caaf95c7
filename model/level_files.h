// level_files.h: the level files "levels/puzzle_N" and the progress file "levels/level".
//
// Level file: 150 node-cell bytes (column-major, column * 10 + row), a piece count byte, then three
// bytes per piece (column, row, mask); every byte signed, bytes past the end read as 0.
// Progress file: LevelProgress as a signed 32-bit little-endian integer.
#pragma once

#include <cstdint>
#include <string>

// Whole run: the level to play next (1-based) and the number of level files found at start-up.
extern std::int64_t LevelProgress;
extern std::int64_t LevelCount;
// Set when the progress file stands but the system refused to read it (permissions, a link loop,
// an I/O error): the run starts at level 1 and saves nothing, so that file is never replaced.
extern bool ProgressFileKept;
// Set when the level file being played stands but could not be read: its empty board is not a
// formed level.
extern bool LevelFileRefused;

// "levels/puzzle_" followed by the level number in decimal ("-" for negatives, no leading zeros).
std::string LevelFilePath(std::int64_t level);
inline constexpr const char* ProgressFilePath = "levels/level";

// Sets LevelCount to the length of the unbroken run of level files starting at number 1. The file
// that ends the run is named on standard error when something stands there that did not open.
void CountLevelFiles();
// Sets LevelProgress to 1, then to the stored value when the progress file opens. A progress file
// that stands but does not open is named, with the reason, once.
void ReadProgressFile();
// Stores the low 32 bits of LevelProgress in full or not at all. A file that cannot be written is
// skipped (play goes on), and standard error says so once. Nothing is written while
// ProgressFileKept holds.
void WriteProgressFile();
// Reads level file `level` into the freshly cleared NodeGrid and PieceTable; a file that cannot be
// opened leaves both empty, and one that stands but did not open is named and sets
// LevelFileRefused. Values are stored unchecked, as read.
void LoadLevelFile(std::int64_t level);
