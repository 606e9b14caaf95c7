// atomic_file.h: writing a file so that readers see its old content or all of the new, never a
// part. The game's progress file, the editor's levels and the tools' outputs are written here.
//
// The bytes go to a temporary file in the target's folder, "<name>.<process number>.new", which is
// flushed to disk and then renamed over the target; the folder is synced so that the new name
// survives a power loss. A crash, a full disk or a power loss leaves the old content or the new.
//
// Preparing and putting in place are two steps, so that two files can be written as a pair: both
// are prepared first (a full disk or a write error shows there, before either old file is
// touched), then both renamed, which needs no space.
//
// Each reason is the step that failed and the system's words for why: "creating: Permission
// denied", "writing: No space left on device", "replacing the old file: Is a directory".
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>

#include "platform/system/outcome.h"

// A file complete on disk under its temporary name, waiting to be put in place.
struct PreparedFile {
  std::string temporary;
  std::string target;
};

// A file being written: its temporary file exists from Begin, and its bytes are gathered until
// Prepare writes them. One that goes unprepared takes its temporary file with it.
class FileWrite {
 public:
  // Creates the temporary file beside `path` (a missing or read-only folder fails here).
  static Outcome<FileWrite> Begin(const std::string& path);
  ~FileWrite();
  FileWrite(FileWrite&& other) noexcept;
  FileWrite& operator=(FileWrite&& other) noexcept;
  FileWrite(const FileWrite&) = delete;
  FileWrite& operator=(const FileWrite&) = delete;

  void Append(std::string_view bytes);
  // Writes the bytes, flushes them to disk and closes the file. On failure the temporary file is
  // removed and the target stays as it was.
  Outcome<PreparedFile> Prepare();

 private:
  FileWrite(int descriptor, std::string temporary, std::string target);
  void Abandon();

  int descriptor_ = -1;
  std::string temporary_;
  std::string target_;
  std::string bytes_;
};

// Writes `contents` beside `path`, complete on disk; nothing is left behind when it fails.
Outcome<PreparedFile> PrepareFile(const std::string& path, std::string_view contents);
Outcome<PreparedFile> PrepareFile(const std::string& path, std::span<const std::uint8_t> contents);
// Renames a prepared file over its target. When that fails the temporary file is removed.
Outcome<> PutInPlace(const PreparedFile& prepared);
// Removes a prepared file that will not be put in place.
void Discard(const PreparedFile& prepared);

// Both steps for one file: `contents` is in place at `path`, or the old file stays.
Outcome<> WriteFileAtomically(const std::string& path, std::string_view contents);
Outcome<> WriteFileAtomically(const std::string& path, std::span<const std::uint8_t> contents);

// Removes the temporary files that writing `path` left in its folder when the process writing it
// was killed: only names of the form "<name>.<process number>.new" whose process no longer runs,
// and only plain files.
void RemoveLeftoverWritesOf(const std::string& path);
