// frame_pacing.h: the wait for the display's refresh after each frame, with the frame's 1 ms sleep
// folded into it, so that a frame sleeps once.
#pragma once

#include <chrono>
#include <cstdint>
#include <optional>

// Called once the renderer exists. `driverWaits`: presenting itself waits for the refresh (an
// accelerated renderer with vsync); otherwise the refresh ticks are kept here, at the display's
// refresh rate (60 per second when the display does not say).
void StartFramePacing(bool driverWaits, int refreshRate);
// Called by PresentScreen after a frame was presented, or found to repeat the frame on screen and
// skipped: waits for the next refresh tick and then the frame's 1 ms, in one sleep.
void WaitForRefresh(bool presented);
// In place of WaitForRefresh for a repeated frame of a loop whose frames change with input alone:
// rests until input (or an end request, or a second at most), then waits for the refresh tick at
// which an unbroken run of frames would next have sampled it, and the frame's 1 ms. Returns the
// refresh ticks slept through before that one: the frames an unbroken run would have made.
std::int64_t RestThenWaitForRefresh();
// The tail of RestThenWaitForRefresh, for a rest taken elsewhere: waits for the refresh tick at
// which an unbroken run of frames would next sample input, and the frame's 1 ms; returns the ticks
// slept through before it.
std::int64_t WaitForRefreshAfterRest();
// The refresh tick the last frame went out on, and the time between ticks.
struct RefreshTicks {
  std::chrono::steady_clock::time_point last;
  std::chrono::steady_clock::duration period;
};
// None before the first frame.
std::optional<RefreshTicks> CurrentRefreshTicks();
// True once after WaitForRefresh: the frame's 1 ms sleep has been taken already.
bool TakeFoldedSleep();
