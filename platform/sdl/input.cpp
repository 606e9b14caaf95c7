// input.cpp: window events, the pointer position and the keyboard snapshot, from SDL.
#include <SDL.h>

#include <array>

#include "platform/platform.h"
#include "platform/sdl/desktop_pointer.h"
#include "platform/sdl/editor_input.h"
#include "platform/sdl/sdl_context.h"
#include "platform/sdl/speedups/event_pump.h"
#include "platform/sdl/speedups/partial_present.h"
#include "platform/sdl/speedups/pointer_tracking.h"
#include "platform/sdl/speedups/rest_until_input.h"

namespace {

std::array<bool, SDL_NUM_SCANCODES> KeyboardSnapshot{};

// The pointer position from PointerX's query, for the PointerY that follows it: one question to the
// display server per frame instead of two.
struct PointerSample {
  std::int64_t y = -1;
  bool fresh = false;
};
PointerSample LastPointer;

WindowEventKind KindOfButtonEvent(const SDL_MouseButtonEvent& button) {
  if (button.button != SDL_BUTTON_LEFT) {
    return WindowEventKind::Other;
  }
  if (button.type == SDL_MOUSEBUTTONUP) {
    return WindowEventKind::LeftRelease;
  }
  // SDL counts consecutive clicks; every second one is the press that completes a double-click.
  return button.clicks % 2 == 1 ? WindowEventKind::LeftPress : WindowEventKind::Other;
}

// The pointer's position relative to the window's inner area, as last asked of the display server.
struct WindowPointer {
  int x = 0;
  int y = 0;
  bool inside = false;
};
WindowPointer KnownPointer;

// The pointer's desktop position relative to the window's inner area, or -1 on both axes when it
// lies outside on either. The display server is asked only when the last answer may no longer hold.
bool PointerInsideWindow(int& x, int& y) {
  if (!GameWindow) {
    return false;
  }
  // The frame's read of new input, which tells whether the pointer or the window has moved.
  PumpEventsUnlessFresh();
  if (PointerMayHaveMoved()) {
    NotePointerQueried();
    int windowX = 0;
    int windowY = 0;
    int width = 0;
    int height = 0;
    QueryDesktopPointer(GameWindow, KnownPointer.x, KnownPointer.y);
    SDL_GetWindowPosition(GameWindow, &windowX, &windowY);
    SDL_GetWindowSize(GameWindow, &width, &height);
    KnownPointer.x -= windowX;
    KnownPointer.y -= windowY;
    KnownPointer.inside = KnownPointer.x >= 0 && KnownPointer.y >= 0 && KnownPointer.x < width &&
                          KnownPointer.y < height;
  }
  x = KnownPointer.x;
  y = KnownPointer.y;
  return KnownPointer.inside;
}

}  // namespace

bool TakeWindowEvent(WindowEventKind& kind) {
  // Taken from what the frame's one read brought in; SDL_PollEvent would read again every call.
  PumpEventsUnlessFresh();
  SDL_Event event;
  if (SDL_PeepEvents(&event, 1, SDL_GETEVENT, SDL_FIRSTEVENT, SDL_LASTEVENT) <= 0) {
    return false;
  }
  NoteWindowEventTaken();
  // The watch sees events as SDL reads them in; those queued before it was installed (the window's
  // first ones) are seen here, when the frame takes them.
  RedrawAfterWindowChange(event);
  NoteEditorPresses(event);
  const bool isButton = event.type == SDL_MOUSEBUTTONDOWN || event.type == SDL_MOUSEBUTTONUP;
  kind = isButton ? KindOfButtonEvent(event.button) : WindowEventKind::Other;
  return true;
}

std::int64_t PointerX() {
  int x = 0;
  int y = 0;
  const bool inside = PointerInsideWindow(x, y);
  LastPointer = {inside ? y : -1, true};
  return inside ? x : -1;
}

// Right after PointerX, the same query's y; asked afresh otherwise.
std::int64_t PointerY() {
  if (LastPointer.fresh) {
    LastPointer.fresh = false;
    return LastPointer.y;
  }
  int x = 0;
  int y = 0;
  return PointerInsideWindow(x, y) ? y : -1;
}

void SampleKeyboard() {
  // Reading new input updates SDL's key state without taking events off the queue.
  PumpEvents();
  const bool focused = GameWindow && SDL_GetKeyboardFocus() == GameWindow;
  int count = 0;
  const Uint8* state = SDL_GetKeyboardState(&count);
  for (int code = 0; code < SDL_NUM_SCANCODES; ++code) {
    KeyboardSnapshot[code] = focused && code < count && state[code] != 0;
  }
}

bool EscapeDownInSnapshot() {
  return KeyboardSnapshot[SDL_SCANCODE_ESCAPE];
}
