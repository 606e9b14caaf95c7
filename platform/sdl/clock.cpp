// clock.cpp: the millisecond counter and the 1 ms sleep, from SDL's timer.
#include <SDL.h>

#include "platform/platform.h"
#include "platform/sdl/frame_pacing.h"
#include "platform/sdl/speedups/event_pump.h"

std::int64_t Milliseconds() {
  return static_cast<std::int64_t>(SDL_GetTicks64());
}

// After a present, the frame's millisecond was slept together with the wait for the refresh.
void SleepOneMillisecond() {
  if (!TakeFoldedSleep()) {
    SDL_Delay(1);
    ExpireEventPump();
  }
}
