// populated_window_surface.cpp: maps the window surface's pages in one request.
#include "platform/sdl/speedups/populated_window_surface.h"

#include <sys/mman.h>
#include <unistd.h>

#include <cstdint>

void PopulateWindowSurface(SDL_Window* window) {
#ifdef MADV_POPULATE_WRITE
  SDL_Surface* surface = SDL_GetWindowSurface(window);
  if (!surface || !surface->pixels || surface->pitch <= 0 || surface->h <= 0) {
    return;
  }
  // The range starts at the page that holds the first pixel; populating changes no byte, so a page
  // shared with other memory is left as it was.
  const auto page = static_cast<std::uintptr_t>(sysconf(_SC_PAGESIZE));
  const auto start = reinterpret_cast<std::uintptr_t>(surface->pixels) / page * page;
  const std::uintptr_t end =
      reinterpret_cast<std::uintptr_t>(surface->pixels) +
      static_cast<std::uintptr_t>(surface->pitch) * static_cast<std::uintptr_t>(surface->h);
  // Advice only: a kernel without it, or memory it will not populate, leaves the faults as they
  // were.
  madvise(reinterpret_cast<void*>(start), end - start, MADV_POPULATE_WRITE);
#else
  (void)window;
#endif
}
