// process_limits.h: faults a test can bring about in its own process: a full disk (a file-size
// limit), standard error read back, and the number of a process that has ended.
#pragma once

#include <sys/resource.h>
#include <sys/types.h>

#include <csignal>
#include <string>

// While alive, no file can grow past `bytes`: a write beyond that fails with "File too large", as
// a write to a full disk fails, instead of raising SIGXFSZ.
class FileSizeLimit {
 public:
  explicit FileSizeLimit(rlim_t bytes);
  ~FileSizeLimit();
  FileSizeLimit(const FileSizeLimit&) = delete;
  FileSizeLimit& operator=(const FileSizeLimit&) = delete;

 private:
  rlimit previousLimit_{};
  struct sigaction previousAction_ {};
};

// While alive, standard error goes to a pipe; Text() gives everything written to it so far. Meant
// for the few lines of a message: a capture that outgrows the pipe loses the rest.
class StandardErrorCapture {
 public:
  StandardErrorCapture();
  ~StandardErrorCapture();
  StandardErrorCapture(const StandardErrorCapture&) = delete;
  StandardErrorCapture& operator=(const StandardErrorCapture&) = delete;

  std::string Text();

 private:
  int readEnd_ = -1;
  int savedDescriptor_ = -1;
  std::string text_;
};

// A process number that no process has: that of a child that has ended and been waited for.
pid_t EndedProcess();

// How many times `line` occurs as a whole line in `text`.
int CountLines(const std::string& text, const std::string& line);
