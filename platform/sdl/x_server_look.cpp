// x_server_look.cpp: connects to the X server once, with a little patience, and lists its GPU
// paths; the connection is closed when the look ends.
#include "platform/sdl/x_server_look.h"

#include <X11/Xatom.h>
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

// The window that `property` of `window` names, or None when it names none. A window that no
// longer exists reads as None: the error it raises is caught here rather than ending the process.
Window WindowNamedBy(::Display* display, Window window, Atom property) {
  static bool failed = false;
  failed = false;
  XSync(display, False);
  const auto previous = XSetErrorHandler([](::Display*, XErrorEvent*) {
    failed = true;
    return 0;
  });
  Atom type = None;
  int format = 0;
  unsigned long count = 0;
  unsigned long remaining = 0;
  unsigned char* data = nullptr;
  const int status = XGetWindowProperty(display, window, property, 0, 1, False, XA_WINDOW, &type,
                                        &format, &count, &remaining, &data);
  XSync(display, False);
  XSetErrorHandler(previous);
  Window named = None;
  if (status == Success && !failed && type == XA_WINDOW && format == 32 && count == 1 && data) {
    named = *reinterpret_cast<Window*>(data);
  }
  if (data) {
    XFree(data);
  }
  return named;
}

// A window manager that follows the desktop conventions names a check window on the root window,
// and the check window names itself. A name left behind by a window manager that has ended points
// at a window that is gone.
bool WindowManagerRunsOn(::Display* display) {
  const Atom check = XInternAtom(display, "_NET_SUPPORTING_WM_CHECK", True);
  if (check == None) {
    return false;
  }
  const Window named = WindowNamedBy(display, DefaultRootWindow(display), check);
  return named != None && WindowNamedBy(display, named, check) == named;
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
  windowManagerRuns_ = WindowManagerRunsOn(display_);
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
