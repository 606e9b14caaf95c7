// desktop_pointer.cpp: the pointer's live position on the desktop, straight from the X server where
// the window is an X11 window.
#include "platform/sdl/desktop_pointer.h"

#include <SDL_syswm.h>
#include <X11/Xlib.h>

void QueryDesktopPointer(SDL_Window* window, int& x, int& y) {
  SDL_SysWMinfo info;
  SDL_VERSION(&info.version);
  if (SDL_GetWindowWMInfo(window, &info) && info.subsystem == SDL_SYSWM_X11) {
    ::Window root = 0;
    ::Window child = 0;
    int windowX = 0;
    int windowY = 0;
    unsigned int buttons = 0;
    if (XQueryPointer(info.info.x11.display, info.info.x11.window, &root, &child, &x, &y, &windowX,
                      &windowY, &buttons)) {
      return;
    }
  }
  SDL_GetGlobalMouseState(&x, &y);
}
