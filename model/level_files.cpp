// level_files.cpp: counting and loading the level files, reading and writing the progress file.
#include "model/level_files.h"

#include <cerrno>

#include "model/board.h"
#include "platform/platform.h"

std::int64_t LevelProgress = 0;
std::int64_t LevelCount = 0;
bool ProgressFileKept = false;
bool LevelFileRefused = false;

namespace {

// Names, once, a file that stands at `path` but did not open. A path where nothing is stays silent.
void NameUnopenedFile(const std::string& path) {
  const OpenedFileFailure failure = LastOpenFailure();
  if (failure.found) {
    SayOnce("could not load " + path + ": " + failure.reason + ".");
  }
}

// What the player can do about a progress file the system would not let the game read.
std::string MendingAdvice(int error) {
  switch (error) {
    case EACCES:
    case EPERM:
      return "Make it readable (or remove it) and start the game again.";
    case ELOOP:
      return "Replace the link with the file it should lead to (or remove it) and start the game "
             "again.";
    case EMFILE:
    case ENFILE:
      return "Close other programs or raise the limit on open files (ulimit -n) and start the "
             "game again.";
    default:
      return "Mend what keeps it from being read (or remove it) and start the game again.";
  }
}

}  // namespace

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
  NameUnopenedFile(LevelFilePath(LevelCount + 1));
}

void ReadProgressFile() {
  LevelProgress = 1;
  ProgressFileKept = false;
  if (OpenFileForReading(ProgressFilePath)) {
    LevelProgress = ReadInt32LittleEndian();
    CloseFile();
    return;
  }
  const OpenedFileFailure failure = LastOpenFailure();
  if (!failure.refused) {
    // Nothing there, or a folder, FIFO or device, which holds no progress to lose.
    NameUnopenedFile(ProgressFilePath);
    return;
  }
  // A file the system would not let the game read may hold progress from another user or an
  // earlier run: it is never written over with a value that did not start from it.
  ProgressFileKept = true;
  SayOnce(std::string("could not read the progress file ") + ProgressFilePath + " (" +
          failure.reason +
          "); play starts at level 1 and no progress is saved, so that file stays as it is. " +
          MendingAdvice(failure.error));
}

void WriteProgressFile() {
  if (ProgressFileKept) {
    return;  // said when the file was read
  }
  // Only the low 32 bits are stored; the conversion wraps. The file holds the old value or the new
  // one, never a part: a full disk or a read-only folder keeps the progress saved before.
  Outcome<> saved = CreateFileForWriting(ProgressFilePath);
  if (saved) {
    WriteInt32LittleEndian(static_cast<std::int32_t>(LevelProgress));
    saved = CloseWrittenFile();
  }
  if (!saved) {
    SayOnce(std::string("progress could not be saved in ") + ProgressFilePath + " (" +
            saved.reason() + "); the game goes on.");
  }
}

void LoadLevelFile(std::int64_t level) {
  LevelFileRefused = false;
  if (!OpenFileForReading(LevelFilePath(level))) {
    NameUnopenedFile(LevelFilePath(level));
    LevelFileRefused = LastOpenFailure().found;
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
