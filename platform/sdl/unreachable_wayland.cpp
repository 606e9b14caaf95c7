// unreachable_wayland.cpp: the video driver list without Wayland, where Wayland cannot connect.
#include "platform/sdl/unreachable_wayland.h"

#include <SDL.h>

#include <cstdlib>
#include <cstring>
#include <string>

namespace {

bool IsAbsolutePath(const char* path) {
  return path && path[0] == '/';
}

// The client library's own test: an absolute WAYLAND_DISPLAY is a socket path of its own; any other
// needs an absolute XDG_RUNTIME_DIR to lie in.
bool WaylandCanConnect() {
  return IsAbsolutePath(std::getenv("WAYLAND_DISPLAY")) ||
         IsAbsolutePath(std::getenv("XDG_RUNTIME_DIR"));
}

}  // namespace

void SkipUnreachableWayland() {
  if (WaylandCanConnect()) {
    return;
  }
  std::string drivers;
  for (int index = 0; index < SDL_GetNumVideoDrivers(); ++index) {
    const char* driver = SDL_GetVideoDriver(index);
    if (std::strcmp(driver, "wayland") == 0) {
      continue;
    }
    drivers += drivers.empty() ? "" : ",";
    drivers += driver;
  }
  SDL_SetHint(SDL_HINT_VIDEODRIVER, drivers.c_str());
}
