// first_frame_trace.h: the floors' trace of their first presented frame, in the game's own trace
// format, so the frame harness reads the game and its floors alike.
#pragma once

#include <sys/resource.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>

// With QUORVANE_TRACE=1, prints once the time of the first presented frame and the CPU spent by
// then.
inline void TraceFirstFrame() {
  static bool traced = false;
  const char* setting = std::getenv("QUORVANE_TRACE");
  if (traced || !setting || std::strcmp(setting, "1") != 0) {
    return;
  }
  traced = true;
  timespec now{};
  clock_gettime(CLOCK_MONOTONIC, &now);
  std::fprintf(stderr, "quorvane-trace frame-presented %.3f 1\n",
               static_cast<double>(now.tv_sec) * 1000.0 + static_cast<double>(now.tv_nsec) / 1e6);
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  std::fprintf(stderr, "quorvane-trace first-frame-cpu %.3f\n",
               static_cast<double>(usage.ru_utime.tv_sec + usage.ru_stime.tv_sec) * 1000.0 +
                   static_cast<double>(usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1000.0);
}
