// frame_pacing.cpp: refresh ticks kept on the monotonic clock, the way SDL paces a renderer whose
// driver cannot wait for the display itself.
#include "platform/sdl/frame_pacing.h"

#include <algorithm>
#include <chrono>
#include <thread>

#include "platform/sdl/speedups/event_pump.h"
#include "platform/sdl/speedups/rest_until_input.h"

namespace {

using Clock = std::chrono::steady_clock;

struct Pacing {
  bool driverWaits = false;
  Clock::duration period = std::chrono::microseconds(16667);
  // The last refresh tick a frame went out on; none before the first frame.
  Clock::time_point lastTick{};
  bool sleepFolded = false;
};

Pacing Pace;

constexpr Clock::duration FrameSleep = std::chrono::milliseconds(1);
// Ticks further behind than this are not caught up with: the clock is simply set to now.
constexpr Clock::duration LostTrack = std::chrono::seconds(1);

}  // namespace

void StartFramePacing(bool driverWaits, int refreshRate) {
  Pace = Pacing{};
  Pace.driverWaits = driverWaits;
  Pace.period = std::chrono::duration_cast<Clock::duration>(
      std::chrono::duration<double>(1.0 / (refreshRate > 0 ? refreshRate : 60)));
}

void WaitForRefresh(bool presented) {
  // Whatever the frame sleeps below, input that arrives meanwhile is read by the next sample.
  ExpireEventPump();
  Clock::time_point now = Clock::now();
  if (presented && Pace.driverWaits) {
    // Presenting has just waited for the refresh: that is the tick.
    Pace.lastTick = now;
  } else if (Pace.lastTick == Clock::time_point{} || now - Pace.lastTick > LostTrack) {
    Pace.lastTick = now;
  } else {
    const Clock::time_point nextTick = Pace.lastTick + Pace.period;
    if (now < nextTick) {
      now = nextTick;
    }
    Pace.lastTick += ((now - Pace.lastTick) / Pace.period) * Pace.period;
    std::this_thread::sleep_until(now + FrameSleep);
    Pace.sleepFolded = true;
    return;
  }
  std::this_thread::sleep_for(FrameSleep);
  Pace.sleepFolded = true;
}

std::int64_t RestThenWaitForRefresh() {
  if (Pace.lastTick == Clock::time_point{}) {
    WaitForRefresh(false);
    return 0;
  }
  ExpireEventPump();
  RestUntilInput(Pace.lastTick + LongestRest);
  return WaitForRefreshAfterRest();
}

std::int64_t WaitForRefreshAfterRest() {
  // The frames slept through would have sampled at lastTick + k periods + the frame's 1 ms: the
  // next frame samples at the first of those still to come.
  const Clock::duration sinceTick = Clock::now() - FrameSleep - Pace.lastTick;
  const auto ticks =
      std::max<Clock::rep>(1, (sinceTick + Pace.period - Clock::duration(1)) / Pace.period);
  Pace.lastTick += ticks * Pace.period;
  std::this_thread::sleep_until(Pace.lastTick + FrameSleep);
  Pace.sleepFolded = true;
  return static_cast<std::int64_t>(ticks - 1);
}

std::optional<RefreshTicks> CurrentRefreshTicks() {
  if (Pace.lastTick == Clock::time_point{}) {
    return std::nullopt;
  }
  return RefreshTicks{Pace.lastTick, Pace.period};
}

bool TakeFoldedSleep() {
  const bool folded = Pace.sleepFolded;
  Pace.sleepFolded = false;
  return folded;
}
