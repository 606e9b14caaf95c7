// renderer_choice.cpp: the decision between SDL's software and accelerated renderers.
#include "platform/sdl/renderer_choice.h"

#include <cstring>

// The checks run in order of authority: an exact, case-sensitive QUORVANE_RENDERER value wins
// without a look at the offer, then reachability decides, then the GPU extension.
RendererChoice ChooseRenderer(const char* forced, const XServerOffer& offer) {
  if (forced && std::strcmp(forced, "software") == 0) {
    return {RendererKind::Software, true, "QUORVANE_RENDERER=software"};
  }
  if (forced && std::strcmp(forced, "accelerated") == 0) {
    return {RendererKind::Accelerated, true, "QUORVANE_RENDERER=accelerated"};
  }
  // Any other non-empty value is only mentioned at the end of the reason: "Software" with a
  // capital, on a server offering DRI3, still yields Accelerated with forced false.
  const std::string ignored =
      forced && *forced != '\0'
          ? std::string("; QUORVANE_RENDERER=") + forced + " is neither software nor accelerated"
          : std::string();
  // Must come before the extension test: an offer left at its defaults has an empty gpuExtension
  // too, and would get the software renderer.
  if (!offer.reachable) {
    return {RendererKind::Accelerated, false, "no X server to ask" + ignored};
  }
  if (offer.gpuExtension.empty()) {
    return {RendererKind::Software, false,
            "the X server offers no DRI3, DRI2 or vendor GL" + ignored};
  }
  return {RendererKind::Accelerated, false, "the X server offers " + offer.gpuExtension + ignored};
}

const char* RendererKindName(RendererKind kind) {
  return kind == RendererKind::Software ? "software" : "accelerated";
}

CpuRasteriserVerdict JudgeCpuRasteriser(bool forced, const char* videoDriver) {
  if (forced) {
    return {true, "QUORVANE_RENDERER=accelerated"};
  }
  // A null driver name counts as not x11, so the rasteriser is kept.
  if (videoDriver && std::strcmp(videoDriver, "x11") == 0) {
    return {false, "OpenGL here is a CPU rasteriser"};
  }
  const std::string driver = videoDriver ? videoDriver : "this";
  return {true,
          "OpenGL here is a CPU rasteriser, but the software renderer cannot show a window "
          "through SDL's " +
              driver + " video driver"};
}
