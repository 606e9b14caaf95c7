// clock.cpp: the millisecond counter and the 1 ms sleep, from SDL's timer.
#include <SDL.h>

#include "platform/platform.h"

std::int64_t Milliseconds() {
  return static_cast<std::int64_t>(SDL_GetTicks64());
}

void SleepOneMillisecond() {
  SDL_Delay(1);
}
