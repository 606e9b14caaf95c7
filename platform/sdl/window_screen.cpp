// window_screen.cpp: the borderless desktop-covering window, its renderer, the pointer grab and
// presenting.
#include <SDL.h>

#include <climits>
#include <cstdlib>
#include <cstring>
#include <optional>
#include <vector>

#include "model/screen_geometry.h"
#include "platform/backend.h"
#include "platform/common/trace.h"
#include "platform/platform.h"
#include "platform/sdl/display_watch.h"
#include "platform/sdl/frame_pacing.h"
#include "platform/sdl/sdl_context.h"
#include "platform/sdl/sound.h"
#include "platform/sdl/speedups/answered_full_screen.h"
#include "platform/sdl/speedups/first_frame_put.h"
#include "platform/sdl/speedups/flushed_present.h"
#include "platform/sdl/speedups/partial_present.h"
#include "platform/sdl/speedups/populated_window_surface.h"
#include "platform/sdl/speedups/queued_looks.h"
#include "platform/sdl/speedups/rest_until_input.h"
#include "platform/sdl/speedups/sound_after_first_frame.h"
#include "platform/sdl/speedups/speedup_switches.h"
#include "platform/system/report.h"

SDL_Window* GameWindow = nullptr;
SDL_Renderer* GameRenderer = nullptr;
std::int64_t OpenedScreenWidth = 0;
std::int64_t OpenedScreenHeight = 0;

namespace {

int InnerWidth = 0;
int InnerHeight = 0;

constexpr unsigned GlRendererString = 0x1F01;  // GL_RENDERER

// True when the renderer draws with OpenGL on a CPU rasteriser (Mesa's llvmpipe or softpipe): a
// machine whose X server offers a GPU path that its GL driver cannot use.
bool IsGlOnSoftwareRasteriser(SDL_Renderer* renderer) {
  SDL_RendererInfo info;
  if (SDL_GetRendererInfo(renderer, &info) != 0 || std::strncmp(info.name, "opengl", 6) != 0) {
    return false;
  }
  using GlGetString = const unsigned char* (*)(unsigned);
  auto getString = reinterpret_cast<GlGetString>(SDL_GL_GetProcAddress("glGetString"));
  const unsigned char* name = getString ? getString(GlRendererString) : nullptr;
  if (!name) {
    return false;
  }
  const char* text = reinterpret_cast<const char*>(name);
  for (const char* rasteriser : {"llvmpipe", "softpipe", "Software Rasterizer", "swrast"}) {
    if (std::strstr(text, rasteriser)) {
      return true;
    }
  }
  return false;
}

// SDL's own software renderer, writing straight into the window's X image (a GL-backed window
// surface would bring back the cost it avoids). It cannot wait for the display's refresh, so its
// frames are paced by frame_pacing.cpp.
SDL_Renderer* CreateSoftwareRenderer() {
  SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
  return SDL_CreateRenderer(GameWindow, -1, SDL_RENDERER_SOFTWARE);
}

// SDL's software renderer draws into the window's surface, which keeps its pixels from one
// present to the next; an accelerated renderer's frame after a present is undefined.
bool DrawsIntoWindowSurface(SDL_Renderer* renderer) {
  SDL_RendererInfo info{};
  return SDL_GetRendererInfo(renderer, &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE) != 0;
}

// Whatever happens to the window (uncovered, resized, moved, shown) may have taken the screen's
// pixels with it, or SDL's software renderer may have a new window surface: the next frame is drawn
// whole. Watched as SDL reads the event in, not when the game takes it, because a frame drawn in
// part relies on the screen still holding the last frame.
int WatchWindowChanges(void* /*unused*/, SDL_Event* event) {
  RedrawAfterWindowChange(*event);
  return 0;
}

int DisplayRefreshRate() {
  SDL_DisplayMode mode{};
  return SDL_GetWindowDisplayMode(GameWindow, &mode) == 0 ? mode.refresh_rate : 0;
}

// The accelerated renderer, unless it turns out to be OpenGL on a CPU rasteriser where nobody
// asked for it and SDL's software renderer, cheaper per frame, can show the window.
SDL_Renderer* CreateAcceleratedRenderer(bool forced) {
  SDL_Renderer* renderer =
      SDL_CreateRenderer(GameWindow, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC);
  if (!renderer || !IsGlOnSoftwareRasteriser(renderer)) {
    return renderer;
  }
  const CpuRasteriserVerdict verdict = JudgeCpuRasteriser(forced, SDL_GetCurrentVideoDriver());
  if (verdict.keepAccelerated) {
    ChosenRenderer.reason = verdict.reason;
    return renderer;
  }
  SDL_DestroyRenderer(renderer);
  ChosenRenderer = {RendererKind::Software, false, verdict.reason};
  return nullptr;
}

// Without a renderer nothing could be shown and no key could end the game: it says so and ends.
[[noreturn]] void ExitWithoutRenderer() {
  ReportText(std::string("Quorvane cannot show its window: neither of SDL's renderers can draw "
                         "into it (") +
             SDL_GetError() + ").\n");
  std::exit(1);
}

// The desktop's area: the window's size before the window manager makes it full-screen, and its
// size where no window manager runs (Xvfb), which would otherwise leave it at its first size.
SDL_Rect DesktopBounds() {
  SDL_Rect bounds{0, 0, static_cast<int>(ReferenceWidth), static_cast<int>(ReferenceHeight)};
  SDL_GetDisplayBounds(0, &bounds);
  return bounds;
}

void SayWhichRenderer() {
  SDL_RendererInfo info{};
  SDL_GetRendererInfo(GameRenderer, &info);
  ReportText(std::string("Quorvane draws with SDL's ") + RendererKindName(ChosenRenderer.kind) +
             " renderer (" + info.name + "): " + ChosenRenderer.reason + ".\n");
}

}  // namespace

int ClampToInt(std::int64_t value) {
  // Far enough off any screen, and small enough that adding a texture's size cannot overflow.
  constexpr std::int64_t Limit = INT_MAX / 2;
  return static_cast<int>(value < -Limit ? -Limit : value > Limit ? Limit : value);
}

void OpenGameWindow(const std::string& title) {
  // For the accelerated renderer the window is made ready for OpenGL from the start: creating a GL
  // renderer for a window made without it destroys and re-creates the window, which then maps
  // twice. For the software renderer it is made without, so that nothing of OpenGL is loaded.
  // Where no window manager runs, SDL's request for the full-screen state goes unanswered and SDL
  // waits a tenth of a second for it on opening and again on closing; a borderless window the size
  // of the desktop covers the same pixels without the wait. Where one runs, SDL waits as long for a
  // window already the desktop's size unless it opens a little larger
  // (speedups/answered_full_screen.h).
  const SDL_Rect bounds = DesktopBounds();
  const Uint32 fullScreen =
      WindowManagerPresent ? Uint32{SDL_WINDOW_FULLSCREEN_DESKTOP} : Uint32{0};
  const Uint32 glFlag = ChosenRenderer.kind == RendererKind::Accelerated ? SDL_WINDOW_OPENGL : 0;
  const bool answered = WindowManagerPresent && SpeedUpOn(SpeedUp::AnsweredFullScreen);
  for (const Uint32 extraFlags : {glFlag, Uint32{0}}) {
    const Uint32 flags = SDL_WINDOW_BORDERLESS | extraFlags;
    GameWindow = answered ? OpenFullScreenWindowAnswered(title.c_str(), bounds, flags)
                          : SDL_CreateWindow(title.c_str(), bounds.x, bounds.y, bounds.w, bounds.h,
                                             flags | fullScreen);
    if (GameWindow) {
      SDL_GetWindowSize(GameWindow, &InnerWidth, &InnerHeight);
      CatchDisplayLoss(GameWindow);
      return;
    }
  }
  ExitWithoutWindow();
}

std::int64_t WindowInnerWidth() {
  return InnerWidth;
}
std::int64_t WindowInnerHeight() {
  return InnerHeight;
}

void OpenScreen(std::int64_t width, std::int64_t height) {
  if (!GameWindow || GameRenderer) {
    return;
  }
  OpenedScreenWidth = width;
  OpenedScreenHeight = height;
  if (ChosenRenderer.kind == RendererKind::Accelerated) {
    GameRenderer = CreateAcceleratedRenderer(ChosenRenderer.forced);
  }
  if (!GameRenderer) {
    if (ChosenRenderer.kind == RendererKind::Accelerated) {
      ChosenRenderer = {RendererKind::Software, false, "the accelerated renderer failed"};
    }
    GameRenderer = CreateSoftwareRenderer();
  }
  if (!GameRenderer && !ChosenRenderer.forced) {
    // The software renderer cannot show this window (no window surface): the accelerated one,
    // whatever draws for it, is better than none.
    ChosenRenderer = {RendererKind::Accelerated, false,
                      "the software renderer cannot show a window here"};
    GameRenderer =
        SDL_CreateRenderer(GameWindow, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC);
  }
  if (!GameRenderer) {
    ExitWithoutRenderer();
  }
  SayWhichRenderer();
  const bool drawsIntoWindowSurface = DrawsIntoWindowSurface(GameRenderer);
  if (drawsIntoWindowSurface && SpeedUpOn(SpeedUp::PopulatedWindowSurface)) {
    PopulateWindowSurface(GameWindow);
  }
  DrawFramesInPart(drawsIntoWindowSurface);
  SDL_AddEventWatch(WatchWindowChanges, nullptr);
  StartFramePacing(ChosenRenderer.kind == RendererKind::Accelerated, DisplayRefreshRate());
}

void GrabPointer() {
  if (GameWindow) {
    SDL_SetWindowGrab(GameWindow, SDL_TRUE);
  }
  SDL_ShowCursor(SDL_DISABLE);
  // The last step of opening the display: from here on it has answered.
  DisplayAnswered();
}

namespace {

// A frame drawn in part is sent to the display in those parts alone, without a round trip where
// the game can send them itself (speedups/flushed_present.h); SDL presents a whole frame.
// Should the window's surface refuse the parts, SDL is left to present it, and the next frame is
// drawn whole.
void PresentFrame(FrameOutcome outcome) {
  if (outcome == FrameOutcome::DrawnInAreas) {
    const std::vector<SDL_Rect>& areas = ChangedAreasOfFrame();
    SDL_RenderFlush(GameRenderer);
    if (PresentAreasFlushed(areas)) {
      return;
    }
    if (SDL_UpdateWindowSurfaceRects(GameWindow, areas.data(), static_cast<int>(areas.size())) ==
        0) {
      return;
    }
    RedrawNextFrame();
  }
  if (PutFirstFrameThroughConnection(GameRenderer, GameWindow)) {
    return;
  }
  SDL_RenderPresent(GameRenderer);
}

// Shows the frame unless it repeats the one on screen, which is then neither drawn nor presented;
// true when it was shown.
bool ShowFrame() {
  const FrameOutcome outcome = FinishFrame();
  if (outcome == FrameOutcome::Repeated) {
    return false;
  }
  PresentFrame(outcome);
  TraceFramePresented(ShownDrawCount());
  StartSoundOnceFrameShown();
  PresentFirstFrameAgainThroughSharedMemory(GameWindow);
  return true;
}

}  // namespace

// Shown or repeated, the frame then waits for the refresh tick, so frames, input samples and
// sounds keep their times.
void PresentScreen() {
  if (!GameRenderer) {
    return;
  }
  const bool shown = ShowFrame();
  SettleSoundDevice();
  WaitForRefresh(shown);
}

// Frames that change with input alone (the menus, a play screen without a glow): while they repeat
// and no sound is due, the game sleeps until input comes instead of waking at every tick
// (speedups/rest_until_input.h), and says how many frames the sleep stood in for.
std::int64_t PresentInputDrivenScreen() {
  if (!GameRenderer) {
    return 0;
  }
  const bool shown = ShowFrame();
  SettleSoundDevice();
  if (!shown && SoundDeviceAtRest() && RestAllowed()) {
    return RestThenWaitForRefresh();
  }
  WaitForRefresh(shown);
  return 0;
}

// A play screen with glows: while input is still, its frames run through the pulse's cycle of
// looks, which the X server can show from frames queued ahead while the game sleeps
// (speedups/queued_looks.h).
std::int64_t PresentCyclingScreen(const std::function<LookCycle()>& cycle) {
  if (!GameRenderer) {
    return 0;
  }
  const bool shown = ShowFrame();
  SettleSoundDevice();
  if (SoundDeviceAtRest() && RestAllowed()) {
    if (const std::optional<std::int64_t> slept = RestWhileLooksQueued(cycle)) {
      return *slept;
    }
  }
  WaitForRefresh(shown);
  return 0;
}

std::int64_t BackendScreenWidth() {
  return OpenedScreenWidth;
}
std::int64_t BackendScreenHeight() {
  return OpenedScreenHeight;
}
