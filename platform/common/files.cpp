// files.cpp: the game's single open file (file number 1), read and written in little-endian order.
//
// A file is written in full or not at all, through the one atomic writer: the old content stays
// until the new is complete on disk under its own name.
#include <cstdio>
#include <optional>

#include "platform/common/asset_reports.h"
#include "platform/common/paths.h"
#include "platform/platform.h"
#include "platform/system/atomic_file.h"
#include "platform/system/regular_file.h"

namespace {

// The file being read, or the one being written; never both.
std::FILE* OpenFile = nullptr;
std::optional<FileWrite> Writing;
std::string WriteFailure;

// Only a regular file is read. A folder, a FIFO or a device reads as a missing file does, and is
// named once on standard error: a FIFO would otherwise hold the game before its first frame.
bool OpenForReading(const std::string& path) {
  CloseFile();
  RegularFile file = OpenRegularFile(NativePath(path));
  const FileOpenProblem problem = file.Problem();
  if (problem == FileOpenProblem::Folder || problem == FileOpenProblem::NotRegular) {
    ReportUnloadedAsset(path, FileOpenProblemText(problem));
  }
  if (!file.IsOpen()) {
    return false;
  }
  OpenFile = fdopen(file.Descriptor(), "rb");
  if (OpenFile) {
    file.Release();
  }
  return OpenFile != nullptr;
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

bool CreateFileForWriting(const std::string& path) {
  CloseFile();
  WriteFailure.clear();
  Outcome<FileWrite> write = FileWrite::Begin(NativePath(path));
  if (!write) {
    WriteFailure = write.reason();
    return false;
  }
  Writing.emplace(std::move(*write));
  return true;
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

bool CloseFile() {
  if (OpenFile) {
    std::fclose(OpenFile);
    OpenFile = nullptr;
  }
  if (!Writing) {
    return true;
  }
  const Outcome<> finished = FinishWriting();
  WriteFailure = finished.reason();
  return finished.ok();
}

void RemoveLeftoverWrites(const std::string& path) {
  RemoveLeftoverWritesOf(NativePath(path));
}

std::string LastWriteFailure() {
  return WriteFailure;
}
