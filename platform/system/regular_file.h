// regular_file.h: opening a file for reading without ever waiting on it, and reading it whole.
//
// Opening a FIFO for reading waits until something opens it for writing, and a device may wait
// for hardware; a game that starts with such a file in its folder would hang before its first
// frame, deaf to every key and signal. Every file the game and the editor read is opened here:
// the open does not wait, and only a regular file is kept. Anything else reads as absent.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

// Why a path gave no file to read.
enum class FileOpenProblem {
  None,
  Missing,     // nothing at that path
  Folder,      // a folder
  NotRegular,  // a FIFO, a device or a socket
  Unreadable,  // permissions, an I/O error
};

// An open regular file, closed when this goes; or the reason there is none.
class RegularFile {
 public:
  RegularFile() = default;
  RegularFile(int descriptor, std::uint64_t size);
  explicit RegularFile(FileOpenProblem problem) : problem_(problem) {}
  ~RegularFile();
  RegularFile(RegularFile&& other) noexcept;
  RegularFile& operator=(RegularFile&& other) noexcept;
  RegularFile(const RegularFile&) = delete;
  RegularFile& operator=(const RegularFile&) = delete;

  bool IsOpen() const { return descriptor_ >= 0; }
  FileOpenProblem Problem() const { return problem_; }
  int Descriptor() const { return descriptor_; }
  // The size the file had when it was opened.
  std::uint64_t Size() const { return size_; }
  // Hands the descriptor over to the caller, who closes it.
  int Release();
  // Reads up to `count` bytes from where the file stands, fewer at its end; nothing on an error.
  std::optional<std::vector<std::uint8_t>> Read(std::uint64_t count);

 private:
  int descriptor_ = -1;
  std::uint64_t size_ = 0;
  FileOpenProblem problem_ = FileOpenProblem::Missing;
};

// Opens `path` (as the system spells it) for reading, when it is a regular file.
RegularFile OpenRegularFile(const std::string& path);

// A few words for messages: "file not found", "not a regular file", ...
const char* FileOpenProblemText(FileOpenProblem problem);
