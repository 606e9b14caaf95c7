// pointer_tracking.cpp: knows when the pointer position last asked of the display server still
// holds.
//
// Asking the X server where the pointer is costs a round trip, and a wake-up of the server, every
// frame. It can be skipped when the answer cannot have changed. While the pointer is in our window,
// the server tells us of every move with a MotionNotify, of its leaving with a LeaveNotify and of
// any change to the window with a ConfigureNotify. A pointer grab by another client moves the
// pointer's events away from us, but it begins with a LeaveNotify too (mode NotifyGrab); SDL drops
// that one, so the X events themselves are watched here, through SDL's window-system events.
// Until an EnterNotify says the pointer is in the window, and after any LeaveNotify, every frame
// asks.
#include "platform/sdl/speedups/pointer_tracking.h"

#include <SDL.h>
#include <SDL_syswm.h>
#include <X11/Xlib.h>

#include <atomic>

#include "platform/sdl/speedups/speedup_switches.h"

namespace {

// Written by the event filter, on the thread that reads the display connection (the game's).
std::atomic<bool> PointerInWindow{false};
std::atomic<bool> ChangedSinceQuery{true};

void NoteXEvent(const XEvent& event) {
  switch (event.type) {
    case EnterNotify:
      PointerInWindow = true;
      ChangedSinceQuery = true;
      break;
    case LeaveNotify:
      PointerInWindow = false;
      ChangedSinceQuery = true;
      break;
    case MotionNotify:
    case ConfigureNotify:
    case ReparentNotify:
    case UnmapNotify:
    case MapNotify:
      ChangedSinceQuery = true;
      break;
    default:
      break;
  }
}

// Sees every event before it is queued. The window-system events are read here and dropped, so the
// game's event queue holds exactly what it held without them.
int WatchPointerEvents(void* /*unused*/, SDL_Event* event) {
  if (event->type == SDL_SYSWMEVENT) {
    const SDL_SysWMmsg* message = event->syswm.msg;
    if (message && message->subsystem == SDL_SYSWM_X11) {
      NoteXEvent(message->msg.x11.event);
    }
    return 0;
  }
  // SDL's own view of the same happenings, for a window system whose events are not read above.
  if (event->type == SDL_MOUSEMOTION || event->type == SDL_WINDOWEVENT) {
    ChangedSinceQuery = true;
  }
  return 1;
}

}  // namespace

void StartPointerTracking() {
  PointerInWindow = false;
  ChangedSinceQuery = true;
  if (!SpeedUpOn(SpeedUp::PointerTracking)) {
    return;  // never told of a move, so every frame asks
  }
  SDL_EventState(SDL_SYSWMEVENT, SDL_ENABLE);
  SDL_SetEventFilter(WatchPointerEvents, nullptr);
}

bool PointerMayHaveMoved() {
  return ChangedSinceQuery || !PointerInWindow;
}

void NotePointerQueried() {
  ChangedSinceQuery = false;
}
