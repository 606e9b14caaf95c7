// files.cpp: the game's single open file (file number 1), read and written in little-endian order.
//
// A file is written in full or not at all, through the one atomic writer: the old content stays
// until the new is complete on disk under its own name.
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <optional>

#include "platform/common/paths.h"
#include "platform/platform.h"
#include "platform/system/atomic_file.h"
#include "platform/system/regular_file.h"

namespace {

// The file being read, or the one being written; never both.
std::FILE* OpenFile = nullptr;
std::optional<FileWrite> Writing;
std::optional<FileOpenProblem> OpenFailure;
int OpenFailureError = 0;
std::string OpenFailureText;

// Only a regular file is read: a FIFO would otherwise hold the game before its first frame. What
// stands at the path but cannot be read is kept for the caller to name: a folder, a FIFO or a
// device, or a file the system refuses, with its reason.
bool OpenForReading(const std::string& path) {
  CloseFile();
  OpenFailure.reset();
  OpenFailureError = 0;
  OpenFailureText.clear();
  RegularFile file = OpenRegularFile(NativePath(path));
  if (!file.IsOpen()) {
    if (file.Problem() != FileOpenProblem::Missing) {
      OpenFailure = file.Problem();
      OpenFailureError = file.Error();
      OpenFailureText = file.ProblemText();
    }
    return false;
  }
  OpenFile = fdopen(file.Descriptor(), "rb");
  if (!OpenFile) {
    OpenFailure = FileOpenProblem::Unreadable;
    OpenFailureError = errno;
    OpenFailureText = std::strerror(OpenFailureError);
    return false;
  }
  file.Release();
  return true;
}

// The next byte, or 0 past the end of the file (or with no file open).
std::uint8_t ReadByte() {
  const int byte = OpenFile ? std::fgetc(OpenFile) : EOF;
  return byte == EOF ? 0 : static_cast<std::uint8_t>(byte);
}

// Writes the gathered bytes, flushes them to disk and renames them over the old file.
Outcome<> FinishWriting() {
  const Outcome<PreparedFile> prepared = Writing->Prepare();
  Writing.reset();
  if (!prepared) {
    return Outcome<>::Failed(prepared.reason());
  }
  return PutInPlace(*prepared);
}

}  // namespace

bool OpenFileForReading(const std::string& path) {
  return OpenForReading(path);
}

Outcome<> CreateFileForWriting(const std::string& path) {
  CloseFile();
  Outcome<FileWrite> write = FileWrite::Begin(NativePath(path));
  if (!write) {
    return Outcome<>::Failed(write.reason());
  }
  Writing.emplace(std::move(*write));
  return {};
}

std::int8_t ReadSignedByte() {
  return static_cast<std::int8_t>(ReadByte());
}

std::int32_t ReadInt32LittleEndian() {
  std::uint32_t value = 0;
  for (int shift = 0; shift < 32; shift += 8) {
    value |= std::uint32_t{ReadByte()} << shift;
  }
  return static_cast<std::int32_t>(value);
}

void WriteInt32LittleEndian(std::int32_t value) {
  if (!Writing) {
    return;
  }
  const auto bits = static_cast<std::uint32_t>(value);
  char bytes[4];
  for (int index = 0; index < 4; ++index) {
    bytes[index] = static_cast<char>((bits >> (8 * index)) & 0xFFu);
  }
  Writing->Append(std::string_view(bytes, sizeof bytes));
}

Outcome<> CloseWrittenFile() {
  if (OpenFile) {
    std::fclose(OpenFile);
    OpenFile = nullptr;
  }
  if (!Writing) {
    return {};
  }
  return FinishWriting();
}

void CloseFile() {
  // Whoever wants a clean slate has no one to tell why a write failed; its old file stays.
  static_cast<void>(CloseWrittenFile());
}

void RemoveLeftoverWrites(const std::string& path) {
  RemoveLeftoverWritesOf(NativePath(path));
}

OpenedFileFailure LastOpenFailure() {
  if (!OpenFailure) {
    return {};
  }
  // A file where a folder of the path should be means nothing can stand at the path itself.
  const bool refused = *OpenFailure == FileOpenProblem::Unreadable && OpenFailureError != ENOTDIR;
  return {true, refused, OpenFailureText, OpenFailureError};
}
