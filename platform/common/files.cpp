// files.cpp: the game's single open file (file number 1), read and written in little-endian order.
#include <sys/stat.h>

#include <cstdio>

#include "platform/common/paths.h"
#include "platform/platform.h"

namespace {

std::FILE* OpenFile = nullptr;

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

}  // namespace

bool OpenFileForReading(const std::string& path) {
  return Open(path, "rb");
}

bool CreateFileForWriting(const std::string& path) {
  return Open(path, "wb");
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
  if (!OpenFile) {
    return;
  }
  const auto bits = static_cast<std::uint32_t>(value);
  for (int shift = 0; shift < 32; shift += 8) {
    std::fputc(static_cast<int>((bits >> shift) & 0xFFu), OpenFile);
  }
}

void CloseFile() {
  if (OpenFile) {
    std::fclose(OpenFile);
    OpenFile = nullptr;
  }
}
