// files.cpp: the game's single open file (file number 1), read and written in little-endian order.
//
// A file is written in full or not at all: the bytes go to a temporary file in the same folder,
// which is flushed to disk and then renamed over the old file. A crash, a full disk or a power loss
// leaves the old content or the new one, never an empty or torn file.
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <filesystem>

#include "platform/common/asset_reports.h"
#include "platform/common/paths.h"
#include "platform/common/regular_file.h"
#include "platform/platform.h"

namespace {

std::FILE* OpenFile = nullptr;
// While a file is being written: where it goes once finished, and where its bytes are meanwhile.
std::string WrittenPath;
std::string TemporaryPath;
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

// Each process has its own temporary name, so two games writing at once cannot mix their bytes.
constexpr const char* TemporarySuffix = ".new";

std::string TemporaryPathFor(const std::string& path) {
  return path + "." + std::to_string(getpid()) + TemporarySuffix;
}

// The process number in a temporary name made by TemporaryPathFor for `target`, or 0 when the
// name is not one of those.
pid_t WriterOf(const std::string& name, const std::string& target) {
  const std::string prefix = target + ".";
  const std::string suffix = TemporarySuffix;
  if (name.size() <= prefix.size() + suffix.size() || !name.starts_with(prefix) ||
      !name.ends_with(suffix)) {
    return 0;
  }
  const std::string digits =
      name.substr(prefix.size(), name.size() - prefix.size() - suffix.size());
  const bool plainNumber = digits.size() <= 9 && digits[0] != '0' &&
                           std::all_of(digits.begin(), digits.end(), [](char c) {
                             return std::isdigit(static_cast<unsigned char>(c));
                           });
  return plainNumber ? static_cast<pid_t>(std::stol(digits)) : 0;
}

// After a rename the new name lives in the folder's own data; syncing the folder keeps a power
// loss from bringing the old name back. Some file systems cannot sync a folder: the file itself is
// on disk either way.
void SyncFolderOf(const std::string& path) {
  std::string folder = std::filesystem::path(path).parent_path().string();
  if (folder.empty()) {
    folder = ".";
  }
  const int descriptor = open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (descriptor >= 0) {
    fsync(descriptor);
    close(descriptor);
  }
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
  SyncFolderOf(WrittenPath);
  return true;
}

}  // namespace

bool OpenFileForReading(const std::string& path) {
  return OpenForReading(path);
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

void RemoveLeftoverWrites(const std::string& path) {
  namespace fs = std::filesystem;
  const fs::path target = NativePath(path);
  const fs::path folder = target.has_parent_path() ? target.parent_path() : fs::path(".");
  std::error_code error;
  for (fs::directory_iterator entry(folder, error), end; !error && entry != end;
       entry.increment(error)) {
    const pid_t writer = WriterOf(entry->path().filename().string(), target.filename().string());
    // Only plain files of a process that no longer runs; kill with signal 0 sends nothing.
    if (writer <= 0 || writer == getpid() || kill(writer, 0) == 0 || errno != ESRCH) {
      continue;
    }
    std::error_code ignored;
    if (fs::symlink_status(entry->path(), ignored).type() == fs::file_type::regular) {
      fs::remove(entry->path(), ignored);
    }
  }
}

std::string LastWriteFailure() {
  return WriteFailure;
}
