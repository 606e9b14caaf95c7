// window_connection.cpp: the X connection behind the game window, for the few calls SDL does not
// offer.
#include <SDL.h>
#include <SDL_syswm.h>
#include <X11/Xlib.h>

#include "platform/sdl/sdl_context.h"

::Display* GameWindowConnection() {
  static SDL_Window* knownWindow = nullptr;
  static ::Display* connection = nullptr;
  if (GameWindow != knownWindow) {
    knownWindow = GameWindow;
    connection = nullptr;
    SDL_SysWMinfo info;
    SDL_VERSION(&info.version);
    if (GameWindow && SDL_GetWindowWMInfo(GameWindow, &info) && info.subsystem == SDL_SYSWM_X11) {
      connection = info.info.x11.display;
    }
  }
  return connection;
}
