// files.cpp: the game's single open file (file number 1), read and written in little-endian order.
//
// A file is written in full or not at all: the bytes go to a temporary file in the same folder,
// which is flushed to disk and then renamed over the old file. A crash, a full disk or a power loss
// leaves the old content or the new one, never an empty or torn file.
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>

#include "platform/common/paths.h"
#include "platform/platform.h"

namespace {

std::FILE* OpenFile = nullptr;
// While a file is being written: where it goes once finished, and where its bytes are meanwhile.
std::string WrittenPath;
std::string TemporaryPath;
std::string WriteFailure;

// A folder is not a file the game can read, although the C library opens one for reading.
bool IsFolder(std::FILE* file) {
  struct stat status {};
  return fstat(fileno(file), &status) == 0 && S_ISDIR(status.st_mode);
}

bool Open(const std::string& path, const char* mode) {
  CloseFile();
  OpenFile = std::fopen(NativePath(path).c_str(), mode);
  if (OpenFile && IsFolder(OpenFile)) {
    CloseFile();
  }
  return OpenFile != nullptr;
}

// The next byte, or 0 past the end of the file (or with no file open).
std::uint8_t ReadByte() {
  const int byte = OpenFile ? std::fgetc(OpenFile) : EOF;
  return byte == EOF ? 0 : static_cast<std::uint8_t>(byte);
}

// Each process has its own temporary name, so two games writing at once cannot mix their bytes.
std::string TemporaryPathFor(const std::string& path) {
  return path + "." + std::to_string(getpid()) + ".new";
}

bool Fail(const char* step) {
  WriteFailure = std::string(step) + ": " + std::strerror(errno);
  return false;
}

// Flushes the written bytes to disk, closes the temporary file and renames it over the old one.
bool FinishWriting() {
  std::FILE* file = OpenFile;
  OpenFile = nullptr;
  const bool flushed = std::fflush(file) == 0 && !std::ferror(file);
  const int flushErrno = errno;
  const bool synced = flushed && fsync(fileno(file)) == 0;
  const int syncErrno = errno;
  const bool closed = std::fclose(file) == 0;
  if (!flushed) {
    errno = flushErrno;
    return Fail("writing");
  }
  if (!synced) {
    errno = syncErrno;
    return Fail("flushing to disk");
  }
  if (!closed) {
    return Fail("closing");
  }
  if (std::rename(TemporaryPath.c_str(), WrittenPath.c_str()) != 0) {
    return Fail("replacing the old file");
  }
  return true;
}

}  // namespace

bool OpenFileForReading(const std::string& path) {
  return Open(path, "rb");
}

bool CreateFileForWriting(const std::string& path) {
  CloseFile();
  WriteFailure.clear();
  WrittenPath = NativePath(path);
  TemporaryPath = TemporaryPathFor(WrittenPath);
  OpenFile = std::fopen(TemporaryPath.c_str(), "wb");
  if (!OpenFile) {
    Fail("creating");
    WrittenPath.clear();
    TemporaryPath.clear();
  }
  return OpenFile != nullptr;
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
  if (!OpenFile || WrittenPath.empty()) {
    return;
  }
  const auto bits = static_cast<std::uint32_t>(value);
  for (int shift = 0; shift < 32; shift += 8) {
    std::fputc(static_cast<int>((bits >> shift) & 0xFFu), OpenFile);
  }
}

bool CloseFile() {
  if (!OpenFile) {
    return true;
  }
  if (WrittenPath.empty()) {
    std::fclose(OpenFile);
    OpenFile = nullptr;
    return true;
  }
  const bool finished = FinishWriting();
  if (!finished) {
    std::remove(TemporaryPath.c_str());
  }
  WrittenPath.clear();
  TemporaryPath.clear();
  return finished;
}

std::string LastWriteFailure() {
  return WriteFailure;
}
