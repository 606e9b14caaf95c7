// renderer_choice.h: which of SDL's renderers draws the game, decided before anything loads OpenGL.
#pragma once

#include <string>

enum class RendererKind { Software, Accelerated };

// What the X server offers, asked over a connection of our own before SDL opens its window.
struct XServerOffer {
  bool reachable = false;
  // The first of the extensions through which a GPU can draw (DRI3, DRI2, a vendor's GL), or "".
  std::string gpuExtension;
};

struct RendererChoice {
  RendererKind kind = RendererKind::Software;
  // Set by QUORVANE_RENDERER: the renderer is then kept even where a cheaper one exists.
  bool forced = false;
  // Why, in a few words, for the one line the game prints at start-up.
  std::string reason;
};

// QUORVANE_RENDERER=software|accelerated (`forced`, null when unset) decides first; otherwise a
// server without a GPU path gets SDL's software renderer (OpenGL there would be a CPU rasteriser,
// dearer per frame and heavy to load) and a server with one gets the accelerated renderer. Without
// an X server to ask (another windowing system) the accelerated renderer is tried.
RendererChoice ChooseRenderer(const char* forced, const XServerOffer& offer);

// The name SDL's renderer info would give the choice, for the start-up line.
const char* RendererKindName(RendererKind kind);

// What to do when the accelerated renderer turns out to be OpenGL on a CPU rasteriser (Mesa's
// llvmpipe or softpipe). SDL's software renderer is cheaper per frame, but it draws into the
// window's own surface, which only SDL's X11 driver provides (as an X image); under any other video
// driver (`videoDriver`, SDL's name for it; Wayland's among them) it could show nothing, and the
// rasteriser is kept. A forced choice is kept too.
struct CpuRasteriserVerdict {
  bool keepAccelerated = true;
  std::string reason;
};
CpuRasteriserVerdict JudgeCpuRasteriser(bool forced, const char* videoDriver);
