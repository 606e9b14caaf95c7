// patch_floor.cpp: the floor of a 60 Hz animation on this display: a bare Xlib program that keeps a
// full-screen window and changes one small patch of it at every refresh, by the cheapest path the X
// server offers.
//
// Usage: quorvane_patch_floor [SIZE] [--completion | --wake-only]
// Every 1/60 s it recolours a SIZE x SIZE patch (64 by default) in a shared-memory image and sends
// it with one XShmPutImage and a flush: no round trip, no event asked for, one wake of the program
// per frame. With --completion it asks for the server's ShmCompletion event as well and takes it,
// without blocking, before writing the next patch (the game's own way of sending its changed
// areas). With --wake-only it keeps the window and wakes at every refresh but sends nothing: what
// waking 60 times a second costs by itself. No input is selected, so the X server sends nothing
// else. With QUORVANE_TRACE=1 it prints the time of its first frame in the game's own trace format.
// It runs until killed.
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/extensions/XShm.h>
#include <sys/ipc.h>
#include <sys/shm.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>

#include "bench/first_frame_trace.h"

namespace {

constexpr long FramePeriodNs = 1'000'000'000L / 60;

[[noreturn]] void Fail(const char* what) {
  std::fprintf(stderr, "quorvane_patch_floor: %s\n", what);
  std::exit(1);
}

void AddNs(timespec& time, long nanoseconds) {
  time.tv_nsec += nanoseconds;
  while (time.tv_nsec >= 1'000'000'000L) {
    time.tv_nsec -= 1'000'000'000L;
    ++time.tv_sec;
  }
}

struct CompletionWanted {
  int type;
  unsigned long serial;
};

Bool IsCompletion(Display* /*display*/, XEvent* event, XPointer wanted) {
  const auto* completion = reinterpret_cast<const CompletionWanted*>(wanted);
  return event->type == completion->type && event->xany.serial >= completion->serial;
}

}  // namespace

int main(int argc, char** argv) {
  int size = 64;
  bool completion = false;
  bool wakeOnly = false;
  for (int index = 1; index < argc; ++index) {
    if (std::strcmp(argv[index], "--completion") == 0) {
      completion = true;
    } else if (std::strcmp(argv[index], "--wake-only") == 0) {
      wakeOnly = true;
    } else {
      size = std::atoi(argv[index]);
    }
  }
  if (size < 1 || size > 1024) {
    Fail("SIZE must be 1 to 1024");
  }
  Display* display = XOpenDisplay(nullptr);
  if (!display) {
    Fail("cannot open the display");
  }
  if (!XShmQueryExtension(display)) {
    Fail("the X server has no MIT-SHM");
  }
  const int screen = DefaultScreen(display);
  const int width = DisplayWidth(display, screen);
  const int height = DisplayHeight(display, screen);
  XSetWindowAttributes attributes{};
  attributes.override_redirect = True;
  attributes.background_pixel = BlackPixel(display, screen);
  const Window window =
      XCreateWindow(display, RootWindow(display, screen), 0, 0, static_cast<unsigned>(width),
                    static_cast<unsigned>(height), 0, DefaultDepth(display, screen), InputOutput,
                    DefaultVisual(display, screen), CWOverrideRedirect | CWBackPixel, &attributes);
  XMapRaised(display, window);
  const GC gc = XCreateGC(display, window, 0, nullptr);

  XShmSegmentInfo segment{};
  XImage* image = XShmCreateImage(
      display, DefaultVisual(display, screen), static_cast<unsigned>(DefaultDepth(display, screen)),
      ZPixmap, nullptr, &segment, static_cast<unsigned>(size), static_cast<unsigned>(size));
  if (!image) {
    Fail("cannot make a shared-memory image");
  }
  segment.shmid = shmget(IPC_PRIVATE, static_cast<size_t>(image->bytes_per_line) * image->height,
                         IPC_CREAT | 0600);
  if (segment.shmid < 0) {
    Fail("cannot make a shared-memory segment");
  }
  segment.shmaddr = image->data = static_cast<char*>(shmat(segment.shmid, nullptr, 0));
  segment.readOnly = True;
  XShmAttach(display, &segment);
  XSync(display, False);
  shmctl(segment.shmid, IPC_RMID, nullptr);

  const int completionType = XShmGetEventBase(display) + ShmCompletion;
  CompletionWanted pending{completionType, 0};
  bool awaiting = false;
  timespec tick{};
  clock_gettime(CLOCK_MONOTONIC, &tick);
  for (std::uint32_t frame = 0;; ++frame) {
    if (wakeOnly) {
      TraceFirstFrame();
      AddNs(tick, FramePeriodNs);
      clock_nanosleep(CLOCK_MONOTONIC, TIMER_ABSTIME, &tick, nullptr);
      continue;
    }
    if (awaiting) {
      XEvent event;
      // The completion came in long ago (a frame's time): taken off the connection without a wait;
      // should it not have, the patch waits for it.
      if (!XCheckIfEvent(display, &event, IsCompletion, reinterpret_cast<XPointer>(&pending))) {
        XIfEvent(display, &event, IsCompletion, reinterpret_cast<XPointer>(&pending));
      }
      awaiting = false;
    }
    const std::uint32_t shade = (frame * 4) & 0xFF;
    for (int y = 0; y < size; ++y) {
      auto* row = reinterpret_cast<std::uint32_t*>(image->data + y * image->bytes_per_line);
      for (int x = 0; x < size; ++x) {
        row[x] = (shade << 16) | (shade << 8) | 0x40;
      }
    }
    pending.serial = NextRequest(display);
    XShmPutImage(display, window, gc, image, 0, 0, width / 2 - size / 2, height / 2 - size / 2,
                 static_cast<unsigned>(size), static_cast<unsigned>(size), completion);
    awaiting = completion;
    XFlush(display);
    TraceFirstFrame();
    AddNs(tick, FramePeriodNs);
    clock_nanosleep(CLOCK_MONOTONIC, TIMER_ABSTIME, &tick, nullptr);
  }
}
