// x_server_offer.cpp: connects to the X server once, with a little patience, and lists its GPU
// paths; the connection is closed when the look ends.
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

XServerLook::XServerLook(int patienceMilliseconds) {
  const char* name = std::getenv("DISPLAY");
  if (!name || *name == '\0') {
    return;
  }
  display_ = ConnectPatiently(patienceMilliseconds);
  if (!display_) {
    return;
  }
  offer_.reachable = true;
  for (const char* extension : GpuExtensions) {
    int opcode = 0;
    int firstEvent = 0;
    int firstError = 0;
    if (XQueryExtension(display_, extension, &opcode, &firstEvent, &firstError)) {
      offer_.gpuExtension = extension;
      break;
    }
  }
}

XServerLook::~XServerLook() {
  if (display_) {
    XCloseDisplay(display_);
  }
}
