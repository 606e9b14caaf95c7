// answered_full_screen.cpp: opens the window one row taller than the desktop, hidden, then makes it
// full-screen and shows it.
#include "platform/sdl/speedups/answered_full_screen.h"

SDL_Window* OpenFullScreenWindowAnswered(const char* title, const SDL_Rect& desktop, Uint32 flags) {
  SDL_Window* window = SDL_CreateWindow(title, desktop.x, desktop.y, desktop.w, desktop.h + 1,
                                        flags | SDL_WINDOW_HIDDEN);
  if (!window) {
    return nullptr;
  }
  if (SDL_SetWindowFullscreen(window, SDL_WINDOW_FULLSCREEN_DESKTOP) != 0) {
    SDL_DestroyWindow(window);
    return nullptr;
  }
  SDL_ShowWindow(window);
  return window;
}
