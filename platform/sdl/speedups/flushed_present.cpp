// flushed_present.cpp: XShmPutImage of SDL's window image on SDL's connection, with a flush.
#include "platform/sdl/speedups/flushed_present.h"

#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/extensions/XShm.h>
#include <poll.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <fstream>
#include <optional>
#include <sstream>
#include <string>

#include "platform/sdl/sdl_context.h"
#include "platform/sdl/speedups/speedup_switches.h"

namespace {

using Clock = std::chrono::steady_clock;

// An answer that has not come in this long will not come (the window is gone, the server stuck):
// a round trip settles it, and SDL presents from then on.
constexpr Clock::duration LongestWait = std::chrono::seconds(1);
constexpr int PollSliceMs = 10;

// SDL's window image, as the game's own shared-memory image of the same pixels.
struct SharedWindowImage {
  ::Display* connection = nullptr;
  ::Window window = 0;
  GC gc = nullptr;
  XShmSegmentInfo segment{};
  XImage* image = nullptr;
  int completionType = 0;
  // The window surface it stands for.
  void* pixels = nullptr;
  int width = 0;
  int height = 0;
  int pitch = 0;
};

SharedWindowImage Shared;
// Set once anything this path needs was missing: SDL presents from then on.
bool Unavailable = false;
// The last areas sent whose reading the server has not yet been seen to finish.
bool Awaiting = false;
unsigned long AwaitedSerial = 0;

bool AttachRefused = false;

int NoteAttachRefused(::Display* /*connection*/, XErrorEvent* /*error*/) {
  AttachRefused = true;
  return 0;
}

// The System V segment mapped at `address` with at least `bytes`: /proc/self/maps names such a
// mapping "/SYSV<key>" and gives the segment's id as its inode.
std::optional<int> SegmentMappedAt(const void* address, std::size_t bytes) {
  std::ifstream maps("/proc/self/maps");
  const auto wanted = reinterpret_cast<std::uintptr_t>(address);
  for (std::string line; std::getline(maps, line);) {
    std::istringstream fields(line);
    std::string range, permissions, offset, device, path;
    unsigned long long inode = 0;
    if (!(fields >> range >> permissions >> offset >> device >> inode >> path)) {
      continue;
    }
    const std::size_t dash = range.find('-');
    if (dash == std::string::npos || path.rfind("/SYSV", 0) != 0) {
      continue;
    }
    const std::uintptr_t start = std::stoull(range.substr(0, dash), nullptr, 16);
    const std::uintptr_t end = std::stoull(range.substr(dash + 1), nullptr, 16);
    if (start == wanted && end - start >= bytes &&
        offset.find_first_not_of('0') == std::string::npos &&
        inode <= static_cast<unsigned long long>(INT32_MAX)) {
      return static_cast<int>(inode);
    }
  }
  return std::nullopt;
}

// Frees the image's own record alone: its pixels are SDL's, and its segment description (which
// XDestroyImage would free too) is Shared's.
void FreeImageRecord(XImage* image) {
  XFree(image);
}

void Release() {
  if (Shared.image) {
    XShmDetach(Shared.connection, &Shared.segment);
    FreeImageRecord(Shared.image);
  }
  if (Shared.gc) {
    XFreeGC(Shared.connection, Shared.gc);
  }
  Shared = SharedWindowImage{};
  Awaiting = false;
}

// Makes the game's image of the surface's pixels and attaches their segment to the server.
bool Attach(SDL_Surface* surface) {
  ::Display* connection = GameWindowConnection();
  const ::Window window = GameXWindow();
  if (!connection || SDL_BYTESPERPIXEL(surface->format->format) != 4) {
    return false;
  }
  XWindowAttributes attributes{};
  if (!XShmQueryExtension(connection) || !XGetWindowAttributes(connection, window, &attributes)) {
    return false;
  }
  const std::size_t bytes = static_cast<std::size_t>(surface->pitch) * surface->h;
  const std::optional<int> segmentId = SegmentMappedAt(surface->pixels, bytes);
  if (!segmentId) {
    return false;
  }
  // Made in place: the image keeps a pointer to its segment's description.
  SharedWindowImage& shared = Shared;
  shared.connection = connection;
  shared.window = window;
  shared.segment.shmid = *segmentId;
  shared.segment.shmaddr = static_cast<char*>(surface->pixels);
  shared.segment.readOnly = True;
  shared.image =
      XShmCreateImage(connection, attributes.visual, static_cast<unsigned>(attributes.depth),
                      ZPixmap, static_cast<char*>(surface->pixels), &shared.segment,
                      static_cast<unsigned>(surface->w), static_cast<unsigned>(surface->h));
  if (!shared.image) {
    shared = SharedWindowImage{};
    return false;
  }
  if (shared.image->bytes_per_line != surface->pitch || shared.image->bits_per_pixel != 32) {
    FreeImageRecord(shared.image);
    shared = SharedWindowImage{};
    return false;
  }
  // The one round trip of this path: whether the server took the segment.
  AttachRefused = false;
  const XErrorHandler previous = XSetErrorHandler(NoteAttachRefused);
  XShmAttach(connection, &shared.segment);
  XSync(connection, False);
  XSetErrorHandler(previous);
  if (AttachRefused) {
    FreeImageRecord(shared.image);
    shared = SharedWindowImage{};
    return false;
  }
  shared.gc = XCreateGC(connection, window, 0, nullptr);
  shared.completionType = XShmGetEventBase(connection) + ShmCompletion;
  shared.pixels = surface->pixels;
  shared.width = surface->w;
  shared.height = surface->h;
  shared.pitch = surface->pitch;
  return true;
}

bool MatchesSurface(const SDL_Surface* surface) {
  return Shared.image && surface->pixels == Shared.pixels && surface->w == Shared.width &&
         surface->h == Shared.height && surface->pitch == Shared.pitch;
}

Bool IsAwaitedAnswer(::Display* /*connection*/, XEvent* event, XPointer /*unused*/) {
  return event->type == Shared.completionType &&
         reinterpret_cast<const XShmCompletionEvent*>(event)->drawable == Shared.window &&
         event->xany.serial >= AwaitedSerial;
}

// Takes the answer off the connection if it is there (reading what has come, never waiting);
// true once the server is known to have read the areas.
bool AnswerCame() {
  XEvent event;
  if (XCheckIfEvent(Shared.connection, &event, IsAwaitedAnswer, nullptr)) {
    return true;
  }
  // Whatever the server sent after the areas' request says it has done with them; SDL may have
  // taken the answer itself.
  return LastKnownRequestProcessed(Shared.connection) >= AwaitedSerial;
}

}  // namespace

bool PresentAreasFlushed(const std::vector<SDL_Rect>& areas) {
  if (!SpeedUpOn(SpeedUp::FlushedPresent) || Unavailable || !GameWindow) {
    return false;
  }
  SDL_Surface* surface = SDL_GetWindowSurface(GameWindow);
  if (!surface) {
    return false;
  }
  if (!MatchesSurface(surface)) {
    AwaitAreasRead();
    Release();
    if (!Attach(surface)) {
      Unavailable = true;
      return false;
    }
  }
  // As SDL does, each area is cut to the window; only the last one sent asks for the answer, which
  // the server gives after reading it, and so after every area before it.
  std::vector<SDL_Rect> sent;
  const SDL_Rect window{0, 0, Shared.width, Shared.height};
  for (const SDL_Rect& area : areas) {
    SDL_Rect inside;
    if (SDL_IntersectRect(&area, &window, &inside)) {
      sent.push_back(inside);
    }
  }
  for (std::size_t index = 0; index < sent.size(); ++index) {
    const SDL_Rect& area = sent[index];
    const bool last = index + 1 == sent.size();
    if (last) {
      AwaitedSerial = NextRequest(Shared.connection);
    }
    XShmPutImage(Shared.connection, Shared.window, Shared.gc, Shared.image, area.x, area.y, area.x,
                 area.y, static_cast<unsigned>(area.w), static_cast<unsigned>(area.h), last);
  }
  if (!sent.empty()) {
    Awaiting = true;
    XFlush(Shared.connection);
  }
  return true;
}

void TakeAreasReadNotice() {
  if (Awaiting && AnswerCame()) {
    Awaiting = false;
  }
}

void AwaitAreasRead() {
  if (!Awaiting) {
    return;
  }
  const Clock::time_point giveUp = Clock::now() + LongestWait;
  while (!AnswerCame()) {
    if (Clock::now() >= giveUp) {
      XSync(Shared.connection, False);
      Unavailable = true;
      break;
    }
    pollfd connection{ConnectionNumber(Shared.connection), POLLIN, 0};
    poll(&connection, 1, PollSliceMs);
  }
  Awaiting = false;
}

bool CopySurfaceAreasTo(unsigned long drawable, const std::vector<SurfaceAreaCopy>& copies) {
  if (!Shared.image || Unavailable) {
    return false;
  }
  AwaitAreasRead();
  for (const SurfaceAreaCopy& copy : copies) {
    const SDL_Rect& from = copy.from;
    XShmPutImage(Shared.connection, drawable, Shared.gc, Shared.image, from.x, from.y, copy.toX,
                 copy.toY, static_cast<unsigned>(from.w), static_cast<unsigned>(from.h), False);
  }
  // The next draw into the shared pixels may only come once the server has read them.
  XSync(Shared.connection, False);
  return true;
}

void ForgetFlushedPresent() {
  AwaitAreasRead();
  Release();
}
