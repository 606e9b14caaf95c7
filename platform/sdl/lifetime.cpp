// lifetime.cpp: starting and ending the SDL backend: display, input, sound and the shared code.
#include <SDL.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "platform/common/shared_platform.h"
#include "platform/platform.h"
#include "platform/sdl/sdl_context.h"
#include "platform/sdl/sound.h"

namespace {

// Without any display SDL falls back to drivers that draw nowhere; the game would then run unseen
// and could not be ended from the keyboard.
bool ShowsOnADisplay() {
  const char* driver = SDL_GetCurrentVideoDriver();
  return driver && std::strcmp(driver, "offscreen") != 0 && std::strcmp(driver, "dummy") != 0;
}

}  // namespace

void InitPlatform() {
  // Left to SDL, SIGINT and SIGTERM would become close requests, which the game ignores: the
  // process could then not be stopped. The game's own handlers end it through its shutdown.
  ListenForEndSignals();
  SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
  if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0 || !ShowsOnADisplay()) {
    // Without a window the game can show nothing and take no input.
    std::fprintf(stderr, "Quorvane needs a graphical desktop, and none is available here.\n");
    std::exit(1);
  }
  InitSharedPlatform();
  StartSound();
}

void ShutdownPlatform() {
  StopSound();
  DestroyTextTextures();
  DestroySpriteTextures();
  ShutdownSharedPlatform();
  if (GameRenderer) {
    SDL_DestroyRenderer(GameRenderer);
    GameRenderer = nullptr;
  }
  if (GameWindow) {
    SDL_DestroyWindow(GameWindow);
    GameWindow = nullptr;
  }
  SDL_Quit();
}
