// atomic_file.cpp: temporary file, fsync, rename, and fsync of the folder that holds the name.
#include "editor/atomic_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <vector>

namespace {

// Loops because write may take only part of the buffer: if 10 bytes are asked for and 4 go out,
// the next call starts at offset 4 and asks for 6. Empty contents succeed without a call.
bool WriteAll(int descriptor, const std::string& contents) {
  std::size_t written = 0;
  while (written < contents.size()) {
    const ssize_t result = write(descriptor, contents.data() + written, contents.size() - written);
    // A signal that arrives before anything is written is no failure, so the same range is tried
    // again.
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

// Makes the rename itself survive a crash; a folder that cannot be opened or synced is not an
// error for the file, which is already complete under its name.
void SyncFolder(const std::string& folder) {
  const int descriptor = open(folder.c_str(), O_RDONLY | O_DIRECTORY);
  if (descriptor >= 0) {
    fsync(descriptor);
    close(descriptor);
  }
}

}  // namespace

std::optional<PreparedFile> PrepareFile(const std::string& path, const std::string& contents,
                                        std::string& error) {
  const std::filesystem::path target(path);
  const std::string folder =
      target.has_parent_path() ? target.parent_path().string() : std::string(".");
  // The temporary name lies in the target's own folder because rename cannot cross file systems.
  // For "levels/puzzle_7" the pattern is "levels/.puzzle_7.XXXXXX".
  std::string pattern =
      (std::filesystem::path(folder) / ("." + target.filename().string() + ".XXXXXX")).string();
  // mkstemp overwrites the six X's in place, so it needs a writable buffer with its own
  // terminating zero.
  std::vector<char> name(pattern.begin(), pattern.end());
  name.push_back('\0');
  const int descriptor = mkstemp(name.data());
  if (descriptor < 0) {
    error = "cannot create a file in " + folder + ": " + std::strerror(errno);
    return std::nullopt;
  }
  // The order matters: contents, then mode, then fsync, all before any rename can expose the file.
  // mkstemp creates it readable by its owner alone, hence the fchmod.
  const bool written =
      WriteAll(descriptor, contents) && fchmod(descriptor, 0644) == 0 && fsync(descriptor) == 0;
  // close may overwrite errno, so the reason for an earlier failure is kept first.
  const int savedErrno = errno;
  const bool closed = close(descriptor) == 0;
  if (!written || !closed) {
    error = "cannot write " + path + ": " + std::strerror(written ? errno : savedErrno);
    unlink(name.data());
    return std::nullopt;
  }
  return PreparedFile{name.data(), path};
}

bool PutInPlace(const PreparedFile& prepared, std::string& error) {
  if (std::rename(prepared.temporary.c_str(), prepared.target.c_str()) != 0) {
    // The message is built before Discard, whose unlink may change errno.
    error = "cannot replace " + prepared.target + ": " + std::strerror(errno);
    Discard(prepared);
    return false;
  }
  const std::filesystem::path target(prepared.target);
  SyncFolder(target.has_parent_path() ? target.parent_path().string() : std::string("."));
  return true;
}

void Discard(const PreparedFile& prepared) {
  unlink(prepared.temporary.c_str());
}

bool WriteFileAtomically(const std::string& path, const std::string& contents, std::string& error) {
  // When preparing fails, `error` is already set and no temporary file is left, so there is
  // nothing to discard here.
  const std::optional<PreparedFile> prepared = PrepareFile(path, contents, error);
  return prepared && PutInPlace(*prepared, error);
}
