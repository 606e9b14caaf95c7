// sdl_backend_probe.cpp: a small program on the SDL backend for sdl_backend.py to check frame
// drawing, input and the renderer choice on a real X display.
//
// Started in a folder holding sprite.bmp, it draws the sprite opaque at (100, 100), blended at
// alpha 255 at (300, 100) and at alpha 128 at (500, 100), over a clear colour, every frame. It
// prints whether it asked for the full-screen state, the size it opened its screen with, the
// renderer's name, every left press and release it takes, and the pointer position
// whenever it changes, one line each; Escape ends it with exit code 0.
#include <SDL.h>

#include <cstdio>

#include "platform/platform.h"
#include "platform/sdl/sdl_context.h"

namespace {

void PrintRendererName() {
  SDL_RendererInfo info{};
  SDL_GetRendererInfo(GameRenderer, &info);
  std::printf("renderer %s\n", GameRenderer ? info.name : "none");
}

// Whether the window asked the window manager for the full-screen state, and the size the screen
// was opened with.
void PrintFullScreenRequest() {
  const Uint32 flags = GameWindow ? SDL_GetWindowFlags(GameWindow) : 0;
  const bool asked = (flags & SDL_WINDOW_FULLSCREEN_DESKTOP) == SDL_WINDOW_FULLSCREEN_DESKTOP;
  std::printf("full-screen %s\n", asked ? "asked" : "not asked");
  std::printf("screen %lldx%lld\n", static_cast<long long>(WindowInnerWidth()),
              static_cast<long long>(WindowInnerHeight()));
}

void PrintButtonEvents() {
  WindowEventKind kind = WindowEventKind::Other;
  while (TakeWindowEvent(kind)) {
    if (kind != WindowEventKind::Other) {
      std::printf("%s\n", kind == WindowEventKind::LeftPress ? "press" : "release");
    }
  }
}

void PrintPointerWhenMoved(std::int64_t& lastX, std::int64_t& lastY) {
  const std::int64_t x = PointerX();
  const std::int64_t y = PointerY();
  if (x != lastX || y != lastY) {
    std::printf("pointer %lld %lld\n", static_cast<long long>(x), static_cast<long long>(y));
    lastX = x;
    lastY = y;
  }
}

}  // namespace

int main() {
  InitPlatform();
  OpenGameWindow("Quorvane backend probe");
  OpenScreen(WindowInnerWidth(), WindowInnerHeight());
  GrabPointer();
  LoadSprite(1, "sprite.bmp");
  PrintFullScreenRequest();
  PrintRendererName();
  std::int64_t lastX = -2;
  std::int64_t lastY = -2;
  for (;;) {
    PrintPointerWhenMoved(lastX, lastY);
    PrintButtonEvents();
    std::fflush(stdout);
    ClearScreen({40, 80, 120});
    DrawSpriteOpaque(1, 100, 100);
    DrawSpriteBlended(1, 300, 100, 255);
    DrawSpriteBlended(1, 500, 100, 128);
    PresentScreen();
    SampleKeyboard();
    if (EscapeDownInSnapshot()) {
      break;
    }
    SleepOneMillisecond();
  }
  ShutdownPlatform();
  return 0;
}
