// event_pump.cpp: reading the display server's input into SDL once per frame.
//
// Every read (SDL_PumpEvents, which SDL_PollEvent also makes on every call) costs a round of system
// calls on the display connection. A frame's samples come one straight after another with no sleep
// between them, so a second read in between finds nothing the first did not: one read serves them
// all, and nothing is sampled later or earlier than before by more than the few microseconds
// between those calls.
//
// While the display server has sent nothing, SDL's read is mostly asking the connection, several
// times over, whether anything came. The frame asks once itself and hands over to SDL when
// something did, when something came in the last half second (SDL finishes some changes, such as a
// focus change, a moment after their events), and every quarter of a second regardless, for SDL's
// own housekeeping (keeping the screen saver off).
#include "platform/sdl/speedups/event_pump.h"

#include <SDL.h>
#include <X11/Xlib.h>

#include "platform/sdl/sdl_context.h"
#include "platform/sdl/speedups/flushed_present.h"
#include "platform/sdl/speedups/speedup_switches.h"

namespace {

constexpr Uint64 ReadAnywayEveryMs = 250;
constexpr Uint64 ReadAllAfterInputMs = 500;

bool ReadSinceSleep = false;
Uint64 LastSdlRead = 0;
Uint64 LastInput = 0;

// True when the display server may have sent something SDL has not read: input already queued on
// the connection, or arriving on it now (asked with one read of the connection), or the quiet
// stretch has not lasted long enough to be sure SDL has nothing left to finish.
bool SdlReadNeeded(Uint64 now) {
  ::Display* connection = GameWindowConnection();
  if (!connection || now - LastSdlRead >= ReadAnywayEveryMs) {
    return true;
  }
  if (XPending(connection) > 0) {
    LastInput = now;
    return true;
  }
  return now - LastInput < ReadAllAfterInputMs;
}

}  // namespace

void PumpEvents() {
  // The server's word that it read the last frame's areas is no input.
  TakeAreasReadNotice();
  const Uint64 now = SDL_GetTicks64();
  if (!SpeedUpOn(SpeedUp::EventPump) || SdlReadNeeded(now)) {
    SDL_PumpEvents();
    LastSdlRead = now;
  }
  ReadSinceSleep = true;
}

void PumpEventsUnlessFresh() {
  if (!ReadSinceSleep || !SpeedUpOn(SpeedUp::EventPump)) {
    PumpEvents();
  }
}

void ExpireEventPump() {
  ReadSinceSleep = false;
}
