// clock.cpp: the virtual millisecond counter: presenting a frame and sleeping advance it.
#include "platform/headless/internal.h"
#include "platform/platform.h"

namespace {

std::int64_t Clock = 0;

}  // namespace

std::int64_t Milliseconds() {
  return Clock;
}

void SleepOneMillisecond() {
  ++Clock;
}

namespace headless {

void AdvanceClock(std::int64_t milliseconds) {
  Clock += milliseconds;
}

void ResetClock() {
  Clock = 0;
}

}  // namespace headless
