// process_limits.cpp: a file-size limit and a capture of standard error for tests.
#include "tests/support/process_limits.h"

#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <sstream>
#include <stdexcept>

// Limits file sizes and captures standard error in the test's own process. Both classes change
// process-wide state when built and restore it when destroyed, so overlapping objects of one class
// must end in reverse order.
FileSizeLimit::FileSizeLimit(rlim_t bytes) {
  struct sigaction ignore {};
  ignore.sa_handler = SIG_IGN;
  sigaction(SIGXFSZ, &ignore, &previousAction_);
  getrlimit(RLIMIT_FSIZE, &previousLimit_);
  // Only the soft limit changes; the untouched hard limit lets the destructor raise it again
  // without privileges.
  rlimit limit = previousLimit_;
  limit.rlim_cur = bytes;
  if (setrlimit(RLIMIT_FSIZE, &limit) != 0) {
    throw std::runtime_error("cannot set a file-size limit");
  }
}

FileSizeLimit::~FileSizeLimit() {
  setrlimit(RLIMIT_FSIZE, &previousLimit_);
  sigaction(SIGXFSZ, &previousAction_, nullptr);
}

// A pipe rather than a file, so that a file-size limit in force does not cut the capture short.
StandardErrorCapture::StandardErrorCapture() {
  int ends[2];
  // Non-blocking, because the write end stays open as standard error and Text() would otherwise
  // wait on an empty pipe.
  if (pipe2(ends, O_NONBLOCK | O_CLOEXEC) != 0) {
    throw std::runtime_error("cannot make a pipe for standard error");
  }
  readEnd_ = ends[0];
  std::fflush(stderr);
  savedDescriptor_ = dup(STDERR_FILENO);
  dup2(ends[1], STDERR_FILENO);
  close(ends[1]);
}

StandardErrorCapture::~StandardErrorCapture() {
  std::fflush(stderr);
  dup2(savedDescriptor_, STDERR_FILENO);
  close(savedDescriptor_);
  close(readEnd_);
}

std::string StandardErrorCapture::Text() {
  std::fflush(stderr);
  char buffer[4096];
  // Reading drains the pipe, so text_ keeps what earlier calls returned.
  for (ssize_t got; (got = read(readEnd_, buffer, sizeof buffer)) > 0;) {
    text_.append(buffer, static_cast<std::size_t>(got));
  }
  return text_;
}

int CountLines(const std::string& text, const std::string& line) {
  std::istringstream lines(text);
  int count = 0;
  for (std::string each; std::getline(lines, each);) {
    count += each == line;
  }
  return count;
}

pid_t EndedProcess() {
  const pid_t child = fork();
  if (child == 0) {
    // _exit keeps the child from flushing its copy of the parent's stdio buffers.
    _exit(0);
  }
  waitpid(child, nullptr, 0);
  return child;
}
