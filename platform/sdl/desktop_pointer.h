// desktop_pointer.h: the pointer's live position on the desktop.
#pragma once

#include <SDL.h>

// Asks the display server where the pointer is now, in desktop coordinates. On X11 this is a direct
// query: SDL's own global position is refreshed only by raw input events, which do not arrive while
// the pointer is grabbed (nor from synthetic input), and would go stale.
void QueryDesktopPointer(SDL_Window* window, int& x, int& y);
