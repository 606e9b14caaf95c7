// atomic_file.h: writing files so that readers see either the old contents or the new, never a
// part: a temporary file in the same folder, flushed to disk, then renamed over the old one.
//
// The two steps are apart so that two files can be written as a pair: both are prepared first (a
// full disk or a write error shows there, before either old file is touched), then both renamed,
// which needs no space.
#pragma once

#include <optional>
#include <string>

// A file complete on disk under a temporary name in its target's folder.
struct PreparedFile {
  std::string temporary;
  std::string target;
};

// Writes `contents` beside `path`; none with `error` when it cannot, leaving nothing behind.
std::optional<PreparedFile> PrepareFile(const std::string& path, const std::string& contents,
                                        std::string& error);
// Renames a prepared file over its target. False with `error`; the temporary file is then removed.
bool PutInPlace(const PreparedFile& prepared, std::string& error);
// Removes a prepared file that will not be put in place.
void Discard(const PreparedFile& prepared);

// Both steps for one file. True when `contents` is in place at `path`; otherwise `error` says why
// and the old file stays.
bool WriteFileAtomically(const std::string& path, const std::string& contents, std::string& error);
