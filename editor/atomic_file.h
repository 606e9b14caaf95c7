// atomic_file.h: writing a file so that readers see either the old contents or the new, never a
// part: a temporary file in the same folder, flushed to disk, then renamed over the old one.
#pragma once

#include <string>

// True when `contents` is in place at `path`; otherwise `error` says why and the old file stays.
bool WriteFileAtomically(const std::string& path, const std::string& contents, std::string& error);
