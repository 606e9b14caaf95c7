// window_connection.cpp: the X connection behind the game window, for the few calls SDL does not
// offer.
#include <SDL.h>
#include <SDL_syswm.h>
#include <X11/Xlib.h>

#include "platform/sdl/sdl_context.h"

namespace {

struct XWindowOfGame {
  ::Display* connection = nullptr;
  ::Window window = 0;
};

// Asked of SDL once per window: the answer stands as long as the window does.
const XWindowOfGame& Known() {
  static SDL_Window* knownWindow = nullptr;
  static XWindowOfGame known;
  if (GameWindow != knownWindow) {
    knownWindow = GameWindow;
    known = {};
    SDL_SysWMinfo info;
    SDL_VERSION(&info.version);
    if (GameWindow && SDL_GetWindowWMInfo(GameWindow, &info) && info.subsystem == SDL_SYSWM_X11) {
      known = {info.info.x11.display, info.info.x11.window};
    }
  }
  return known;
}

}  // namespace

::Display* GameWindowConnection() {
  return Known().connection;
}

unsigned long GameXWindow() {
  return Known().window;
}
