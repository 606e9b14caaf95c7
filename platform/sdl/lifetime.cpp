// lifetime.cpp: starting and ending the SDL backend: display, input, sound and the shared code.
#include <SDL.h>

#include <cstdlib>
#include <cstring>

#include "platform/common/shared_platform.h"
#include "platform/platform.h"
#include "platform/sdl/display_watch.h"
#include "platform/sdl/sdl_context.h"
#include "platform/sdl/sound.h"
#include "platform/sdl/speedups/huge_page_blocks.h"
#include "platform/sdl/speedups/no_bus_launch.h"
#include "platform/sdl/speedups/pointer_tracking.h"
#include "platform/sdl/speedups/sound_after_first_frame.h"
#include "platform/sdl/speedups/speedup_switches.h"
#include "platform/sdl/unreachable_wayland.h"
#include "platform/sdl/x_server_look.h"
#include "platform/system/report.h"

RendererChoice ChosenRenderer;
bool WindowManagerPresent = true;

namespace {

// How long a display that DISPLAY names may keep refusing connections before the game gives up, and
// how often SDL's own start is tried on it.
constexpr int XServerPatienceMilliseconds = 2000;
constexpr int VideoStartAttempts = 3;
constexpr Uint32 VideoRetryPauseMilliseconds = 100;

const char* NamedDisplay() {
  const char* name = std::getenv("DISPLAY");
  return name && *name != '\0' ? name : nullptr;
}

// Without any display SDL falls back to drivers that draw nowhere; the game would then run unseen
// and could not be ended from the keyboard.
bool ShowsOnADisplay() {
  const char* driver = SDL_GetCurrentVideoDriver();
  return driver && std::strcmp(driver, "offscreen") != 0 && std::strcmp(driver, "dummy") != 0;
}

// On a display that DISPLAY names, SDL is held to its X11 driver: left to itself it moves on to its
// offscreen driver when one connection attempt fails, and the game would start where nobody sees
// it. A failed start on a busy machine is tried again after a short pause.
bool StartVideo(const char* display) {
  if (display) {
    // SDL opens the X input method, whose compose table (thousands of key sequences read from the
    // locale's Compose file) only serves typed text. The game and the editor take keys and never
    // text, so an empty table loses nothing and saves some 20 ms of start-up and 0.3 MiB. (Under
    // Wayland the keyboard library reads the same variable and complains of an empty file.)
    setenv("XCOMPOSEFILE", "/dev/null", 1);
    SDL_SetHint(SDL_HINT_VIDEODRIVER, "x11");
    if (SpeedUpOn(SpeedUp::NoBusLaunch)) {
      KeepSessionBusFromLaunching();
    }
  } else {
    SkipUnreachableWayland();
  }
  const int attempts = display ? VideoStartAttempts : 1;
  for (int attempt = 1; attempt <= attempts; ++attempt) {
    if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS) == 0) {
      if (ShowsOnADisplay()) {
        return true;
      }
      SDL_SetError("SDL found only its %s video driver", SDL_GetCurrentVideoDriver());
    }
    if (attempt < attempts) {
      SDL_Quit();
      SDL_Delay(VideoRetryPauseMilliseconds);
    }
  }
  return false;
}

}  // namespace

[[noreturn]] void ExitWithoutWindow() {
  // Without a window the game can show nothing and take no input.
  if (const char* display = NamedDisplay()) {
    ReportText(std::string("Quorvane cannot open a window on the display ") + display + " (" +
               SDL_GetError() + ").\n");
  } else {
    ReportText("Quorvane needs a graphical desktop, and none is available here.\n");
  }
  std::exit(1);
}

void InitPlatform() {
  WaitForDisplay();
  if (SpeedUpOn(SpeedUp::HugePages)) {
    UseHugePagesForLargeSdlBlocks();
  }
  // Left to SDL, SIGINT and SIGTERM would become close requests, which the game ignores: the
  // process could then not be stopped. The game's own handlers end it through its shutdown.
  ListenForEndSignals();
  SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
  const char* display = NamedDisplay();
  {
    // Asked before SDL starts, so that nothing of OpenGL is loaded when the software renderer
    // draws; the look's connection is closed only once SDL has its own.
    const XServerLook look(display ? XServerPatienceMilliseconds : 0);
    ChosenRenderer = ChooseRenderer(std::getenv("QUORVANE_RENDERER"), look.Offer());
    WindowManagerPresent = look.WindowManagerRuns();
    if (!StartVideo(display)) {
      ExitWithoutWindow();
    }
  }
  StartPointerTracking();
  InitSharedPlatform();
  StartSoundUnlessDeferred();
}

void ShutdownPlatform() {
  if (DisplayLost()) {
    // The game has kept what it had to keep; nothing of the broken connection is touched.
    StopSound();
    ShutdownSharedPlatform();
    ExitForLostDisplay();
  }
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
