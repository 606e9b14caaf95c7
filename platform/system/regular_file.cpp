// regular_file.cpp: open without waiting, keep only regular files.
#include "platform/system/regular_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <utility>

RegularFile::RegularFile(int descriptor, std::uint64_t size)
    : descriptor_(descriptor), size_(size), problem_(FileOpenProblem::None) {}

RegularFile::~RegularFile() {
  if (descriptor_ >= 0) {
    close(descriptor_);
  }
}

RegularFile::RegularFile(RegularFile&& other) noexcept
    : descriptor_(std::exchange(other.descriptor_, -1)),
      size_(other.size_),
      problem_(other.problem_) {}

RegularFile& RegularFile::operator=(RegularFile&& other) noexcept {
  if (this != &other) {
    if (descriptor_ >= 0) {
      close(descriptor_);
    }
    descriptor_ = std::exchange(other.descriptor_, -1);
    size_ = other.size_;
    problem_ = other.problem_;
  }
  return *this;
}

int RegularFile::Release() {
  return std::exchange(descriptor_, -1);
}

std::optional<std::vector<std::uint8_t>> RegularFile::Read(std::uint64_t count) {
  std::vector<std::uint8_t> bytes(count);
  std::uint64_t filled = 0;
  while (filled < count) {
    const ssize_t got = read(descriptor_, bytes.data() + filled, count - filled);
    if (got < 0 && errno == EINTR) {
      continue;
    }
    if (got < 0) {
      return std::nullopt;
    }
    if (got == 0) {
      break;
    }
    filled += static_cast<std::uint64_t>(got);
  }
  bytes.resize(filled);
  return bytes;
}

RegularFile OpenRegularFile(const std::string& path) {
  // O_NONBLOCK lets the open of a FIFO or a device return at once; O_NOCTTY keeps a terminal from
  // becoming the game's own.
  const int descriptor = open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
  if (descriptor < 0) {
    if (errno == ENOENT || errno == ENOTDIR) {
      return RegularFile(FileOpenProblem::Missing);
    }
    // A socket, or a device without its driver, cannot be opened at all.
    return RegularFile(errno == ENXIO ? FileOpenProblem::NotRegular : FileOpenProblem::Unreadable);
  }
  RegularFile file(descriptor, 0);
  struct stat status {};
  if (fstat(descriptor, &status) != 0) {
    return RegularFile(FileOpenProblem::Unreadable);
  }
  if (S_ISDIR(status.st_mode)) {
    return RegularFile(FileOpenProblem::Folder);
  }
  if (!S_ISREG(status.st_mode)) {
    return RegularFile(FileOpenProblem::NotRegular);
  }
  // Reads of a regular file never wait anyway; the flag goes so that nothing downstream sees it.
  fcntl(descriptor, F_SETFL, fcntl(descriptor, F_GETFL) & ~O_NONBLOCK);
  return RegularFile(file.Release(), static_cast<std::uint64_t>(status.st_size));
}

const char* FileOpenProblemText(FileOpenProblem problem) {
  switch (problem) {
    case FileOpenProblem::None:
      return "no problem";
    case FileOpenProblem::Missing:
      return "file not found";
    case FileOpenProblem::Folder:
      return "a folder, not a file";
    case FileOpenProblem::NotRegular:
      return "not a regular file";
    case FileOpenProblem::Unreadable:
      return "file cannot be read";
  }
  return "unknown problem";
}
