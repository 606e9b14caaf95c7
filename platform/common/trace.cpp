// trace.cpp: the harness's timing lines, off unless QUORVANE_TRACE=1.
#include "platform/common/trace.h"

#include <sys/resource.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>

namespace {

// Prints timing lines on standard error when the environment asks for them, and otherwise only
// keeps its flags up to date. The environment is read once, by the first call that needs the
// answer, and State holds the result from then on. A begun composition sets FramePending, and the
// next presented frame prints its line and clears it, so later frames stay silent until another
// composition begins.
enum class TraceState { Unknown, Off, On };

TraceState State = TraceState::Unknown;
// Starts true so that the run's first frame is printed even if no composition was begun before it.
bool FramePending = true;
bool FirstFrameShown = false;

bool TraceOn() {
  if (State == TraceState::Unknown) {
    const char* setting = std::getenv("QUORVANE_TRACE");
    State = setting && std::strcmp(setting, "1") == 0 ? TraceState::On : TraceState::Off;
  }
  return State == TraceState::On;
}

double MonotonicMilliseconds() {
  timespec now{};
  clock_gettime(CLOCK_MONOTONIC, &now);
  return static_cast<double>(now.tv_sec) * 1000.0 + static_cast<double>(now.tv_nsec) / 1e6;
}

// What the process (every thread, ended ones included) has spent on the CPU since it started.
double ProcessCpuMilliseconds() {
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  const auto milliseconds = [](const timeval& time) {
    return static_cast<double>(time.tv_sec) * 1000.0 + static_cast<double>(time.tv_usec) / 1000.0;
  };
  return milliseconds(usage.ru_utime) + milliseconds(usage.ru_stime);
}

}  // namespace

void TraceCompositionBegun() {
  if (TraceOn()) {
    std::fprintf(stderr, "quorvane-trace composition-begun %.3f\n", MonotonicMilliseconds());
    FramePending = true;
  }
}

void TraceFramePresented(std::size_t draws) {
  if (FramePending && TraceOn()) {
    std::fprintf(stderr, "quorvane-trace frame-presented %.3f %zu\n", MonotonicMilliseconds(),
                 draws);
    if (!FirstFrameShown) {
      std::fprintf(stderr, "quorvane-trace first-frame-cpu %.3f\n", ProcessCpuMilliseconds());
    }
  }
  // Both flags change even with tracing off, after which FramePending alone ends the check on
  // later frames.
  FirstFrameShown = true;
  FramePending = false;
}

void TraceLooksQueued(std::size_t parts) {
  if (TraceOn()) {
    std::fprintf(stderr, "quorvane-trace looks-queued %.3f %zu\n", MonotonicMilliseconds(), parts);
  }
}
