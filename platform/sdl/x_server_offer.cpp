// x_server_offer.cpp: connects to the X server once, with a little patience, and lists its GPU
// paths.
#include "platform/sdl/x_server_offer.h"

#include <X11/Xlib.h>

#include <chrono>
#include <cstdlib>
#include <thread>

namespace {

// The extensions through which a GPU draws for X clients: the two generations of the Direct
// Rendering Infrastructure, and the proprietary drivers' own GL extensions.
constexpr const char* GpuExtensions[] = {"DRI3", "DRI2", "NV-GLX", "ATIFGLEXTENSION"};

::Display* ConnectPatiently(int patienceMilliseconds) {
  using Clock = std::chrono::steady_clock;
  const Clock::time_point giveUp = Clock::now() + std::chrono::milliseconds(patienceMilliseconds);
  for (;;) {
    if (::Display* display = XOpenDisplay(nullptr)) {
      return display;
    }
    if (Clock::now() >= giveUp) {
      return nullptr;
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
  }
}

}  // namespace

XServerOffer AskXServer(int patienceMilliseconds) {
  XServerOffer offer;
  const char* name = std::getenv("DISPLAY");
  if (!name || *name == '\0') {
    return offer;
  }
  ::Display* display = ConnectPatiently(patienceMilliseconds);
  if (!display) {
    return offer;
  }
  offer.reachable = true;
  for (const char* extension : GpuExtensions) {
    int opcode = 0;
    int firstEvent = 0;
    int firstError = 0;
    if (XQueryExtension(display, extension, &opcode, &firstEvent, &firstError)) {
      offer.gpuExtension = extension;
      break;
    }
  }
  XCloseDisplay(display);
  return offer;
}
