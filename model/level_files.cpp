// level_files.cpp: counting and loading the level files, reading and writing the progress file.
#include "model/level_files.h"

#include "model/board.h"
#include "platform/platform.h"

std::int64_t LevelProgress = 0;
std::int64_t LevelCount = 0;

std::string LevelFilePath(std::int64_t level) {
  return "levels/puzzle_" + std::to_string(level);
}

void CountLevelFiles() {
  // The count is the unbroken run from level 1: the first file that does not open ends it.
  LevelCount = 0;
  while (OpenFileForReading(LevelFilePath(LevelCount + 1))) {
    CloseFile();
    ++LevelCount;
  }
}

void ReadProgressFile() {
  LevelProgress = 1;
  if (OpenFileForReading(ProgressFilePath)) {
    LevelProgress = ReadInt32LittleEndian();
    CloseFile();
  }
}

void WriteProgressFile() {
  // Only the low 32 bits are stored; the conversion wraps. The file holds the old value or the new
  // one, never a part: a full disk or a read-only folder keeps the progress saved before.
  if (CreateFileForWriting(ProgressFilePath)) {
    WriteInt32LittleEndian(static_cast<std::int32_t>(LevelProgress));
    if (CloseFile()) {
      return;
    }
  }
  SayOnce(std::string("progress could not be saved in ") + ProgressFilePath + " (" +
          LastWriteFailure() + "); the game goes on.");
}

void LoadLevelFile(std::int64_t level) {
  if (!OpenFileForReading(LevelFilePath(level))) {
    return;
  }
  for (std::int64_t column = 0; column < GridColumns; ++column) {
    for (std::int64_t row = 0; row < GridRows; ++row) {
      NodeGrid[column * GridRows + row] = ReadSignedByte();
    }
  }
  // A count byte of 128..255 reads negative and then no records follow. A signed byte never
  // exceeds 127, so every record fits the table's 200 slots.
  const std::int64_t count = ReadSignedByte();
  PieceTable.mask[0] = count;
  for (std::int64_t slot = 1; slot <= count; ++slot) {
    PieceTable.column[slot] = ReadSignedByte();
    PieceTable.row[slot] = ReadSignedByte();
    PieceTable.mask[slot] = ReadSignedByte();
  }
  CloseFile();
}
