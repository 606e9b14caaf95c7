// event_pump.cpp: reading the display server's input into SDL once per frame.
//
// Every read (SDL_PumpEvents, which SDL_PollEvent also makes on every call) costs a round of system
// calls on the display connection. A frame's samples come one straight after another with no sleep
// between them, so a second read in between finds nothing the first did not: one read serves them
// all, and nothing is sampled later or earlier than before by more than the few microseconds
// between those calls.
#include "platform/sdl/event_pump.h"

#include <SDL.h>

namespace {

bool ReadSinceSleep = false;

}  // namespace

void PumpEvents() {
  SDL_PumpEvents();
  ReadSinceSleep = true;
}

void PumpEventsUnlessFresh() {
  if (!ReadSinceSleep) {
    PumpEvents();
  }
}

void ExpireEventPump() {
  ReadSinceSleep = false;
}
