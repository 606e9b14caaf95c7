// atomic_file.cpp: temporary file, fsync, rename, and fsync of the folder that holds the name.
#include "platform/system/atomic_file.h"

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
#include <optional>
#include <utility>

namespace {

// Each process has its own temporary name, so two programs writing one file at once cannot mix
// their bytes, and a leftover names the process that left it.
constexpr std::string_view TemporarySuffix = ".new";

std::string TemporaryPathFor(const std::string& path) {
  return path + "." + std::to_string(getpid()) + std::string(TemporarySuffix);
}

// The process number in a temporary name made by TemporaryPathFor for `target`, or 0 when the
// name is not one of those.
pid_t WriterOf(const std::string& name, const std::string& target) {
  const std::string prefix = target + ".";
  if (name.size() <= prefix.size() + TemporarySuffix.size() || !name.starts_with(prefix) ||
      !name.ends_with(TemporarySuffix)) {
    return 0;
  }
  const std::string digits =
      name.substr(prefix.size(), name.size() - prefix.size() - TemporarySuffix.size());
  const bool plainNumber = digits.size() <= 9 && digits[0] != '0' &&
                           std::all_of(digits.begin(), digits.end(), [](char c) {
                             return std::isdigit(static_cast<unsigned char>(c));
                           });
  return plainNumber ? static_cast<pid_t>(std::stol(digits)) : 0;
}

std::string FolderOf(const std::string& path) {
  const std::string folder = std::filesystem::path(path).parent_path().string();
  return folder.empty() ? std::string(".") : folder;
}

// After a rename the new name lives in the folder's own data; syncing the folder keeps a power
// loss from bringing the old name back. Some file systems cannot sync a folder: the file itself is
// on disk either way.
void SyncFolderOf(const std::string& path) {
  const int descriptor = open(FolderOf(path).c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (descriptor >= 0) {
    fsync(descriptor);
    close(descriptor);
  }
}

bool WriteAll(int descriptor, std::string_view bytes) {
  std::size_t written = 0;
  while (written < bytes.size()) {
    const ssize_t result = write(descriptor, bytes.data() + written, bytes.size() - written);
    if (result < 0 && errno == EINTR) {
      continue;
    }
    if (result <= 0) {
      return false;
    }
    written += static_cast<std::size_t>(result);
  }
  return true;
}

// The step that failed and the system's words for the error it left in `error`.
std::string FailedStep(const char* step, int error) {
  return std::string(step) + ": " + std::strerror(error);
}

std::string_view AsText(std::span<const std::uint8_t> bytes) {
  return {reinterpret_cast<const char*>(bytes.data()), bytes.size()};
}

}  // namespace

FileWrite::FileWrite(int descriptor, std::string temporary, std::string target)
    : descriptor_(descriptor), temporary_(std::move(temporary)), target_(std::move(target)) {}

Outcome<FileWrite> FileWrite::Begin(const std::string& path) {
  std::string temporary = TemporaryPathFor(path);
  // A name left by an earlier process of the same number is replaced, and the new file takes the
  // usual mode less the umask, as fopen(..., "wb") would give it. The name is predictable, so the
  // file is always made afresh and never opened through a link planted there: the bytes go to
  // this folder and nowhere else.
  unlink(temporary.c_str());
  const int descriptor =
      open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666);
  if (descriptor < 0) {
    return Outcome<FileWrite>::Failed(FailedStep("creating", errno));
  }
  return FileWrite(descriptor, std::move(temporary), path);
}

FileWrite::~FileWrite() {
  Abandon();
}

FileWrite::FileWrite(FileWrite&& other) noexcept
    : descriptor_(std::exchange(other.descriptor_, -1)),
      temporary_(std::move(other.temporary_)),
      target_(std::move(other.target_)),
      bytes_(std::move(other.bytes_)) {}

FileWrite& FileWrite::operator=(FileWrite&& other) noexcept {
  if (this != &other) {
    Abandon();
    descriptor_ = std::exchange(other.descriptor_, -1);
    temporary_ = std::move(other.temporary_);
    target_ = std::move(other.target_);
    bytes_ = std::move(other.bytes_);
  }
  return *this;
}

void FileWrite::Append(std::string_view bytes) {
  bytes_.append(bytes);
}

Outcome<PreparedFile> FileWrite::Prepare() {
  const int descriptor = std::exchange(descriptor_, -1);
  if (descriptor < 0) {
    return Outcome<PreparedFile>::Failed(FailedStep("writing", EBADF));
  }
  // The first step that fails names the failure; the file is closed whatever happened.
  std::optional<std::string> failure;
  if (!WriteAll(descriptor, bytes_)) {
    failure = FailedStep("writing", errno);
  } else if (fsync(descriptor) != 0) {
    failure = FailedStep("flushing to disk", errno);
  }
  if (close(descriptor) != 0 && !failure) {
    failure = FailedStep("closing", errno);
  }
  bytes_.clear();
  if (failure) {
    std::remove(temporary_.c_str());
    return Outcome<PreparedFile>::Failed(*failure);
  }
  return PreparedFile{std::move(temporary_), std::move(target_)};
}

void FileWrite::Abandon() {
  if (descriptor_ >= 0) {
    close(std::exchange(descriptor_, -1));
    std::remove(temporary_.c_str());
  }
}

Outcome<PreparedFile> PrepareFile(const std::string& path, std::string_view contents) {
  Outcome<FileWrite> write = FileWrite::Begin(path);
  if (!write) {
    return Outcome<PreparedFile>::Failed(write.reason());
  }
  write->Append(contents);
  return write->Prepare();
}

Outcome<PreparedFile> PrepareFile(const std::string& path, std::span<const std::uint8_t> contents) {
  return PrepareFile(path, AsText(contents));
}

Outcome<> PutInPlace(const PreparedFile& prepared) {
  if (std::rename(prepared.temporary.c_str(), prepared.target.c_str()) != 0) {
    const int error = errno;
    Discard(prepared);
    return Outcome<>::Failed(FailedStep("replacing the old file", error));
  }
  SyncFolderOf(prepared.target);
  return {};
}

void Discard(const PreparedFile& prepared) {
  std::remove(prepared.temporary.c_str());
}

Outcome<> WriteFileAtomically(const std::string& path, std::string_view contents) {
  const Outcome<PreparedFile> prepared = PrepareFile(path, contents);
  if (!prepared) {
    return Outcome<>::Failed(prepared.reason());
  }
  return PutInPlace(*prepared);
}

Outcome<> WriteFileAtomically(const std::string& path, std::span<const std::uint8_t> contents) {
  return WriteFileAtomically(path, AsText(contents));
}

void RemoveLeftoverWritesOf(const std::string& path) {
  namespace fs = std::filesystem;
  const fs::path target = path;
  std::error_code error;
  for (fs::directory_iterator entry(FolderOf(path), error), end; !error && entry != end;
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
