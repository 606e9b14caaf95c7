// rest_until_input.cpp: sleeping in poll on the display connection and the end request together.
#include "platform/sdl/speedups/rest_until_input.h"

#include <X11/Xlib.h>
#include <poll.h>

#include <cerrno>

#include "platform/common/shared_platform.h"
#include "platform/sdl/sdl_context.h"
#include "platform/sdl/speedups/speedup_switches.h"

namespace {

using Clock = std::chrono::steady_clock;

// SDL's delayed work after an event (a focus change is applied about 200 ms after it) is done by a
// later read; frames go on at every tick for this long after the loop last took an event.
constexpr Clock::duration QuietBeforeRest = std::chrono::milliseconds(500);

Clock::time_point LastEventTaken{};
std::uint64_t WindowEventsTaken = 0;

int MillisecondsUntil(Clock::time_point until) {
  const auto left = std::chrono::ceil<std::chrono::milliseconds>(until - Clock::now());
  return left.count() > 0 ? static_cast<int>(left.count()) : 0;
}

}  // namespace

bool RestAllowed() {
  return SpeedUpOn(SpeedUp::Rest) && GameWindowConnection() != nullptr &&
         Clock::now() - LastEventTaken >= QuietBeforeRest;
}

void NoteWindowEventTaken() {
  LastEventTaken = Clock::now();
  ++WindowEventsTaken;
}

std::uint64_t WindowEventsTakenSoFar() {
  return WindowEventsTaken;
}

bool RestUntilInput(Clock::time_point until) {
  ::Display* connection = GameWindowConnection();
  if (connection == nullptr) {
    return true;
  }
  pollfd watched[2] = {{ConnectionNumber(connection), POLLIN, 0},
                       {EndRequestDescriptor(), POLLIN, 0}};
  const nfds_t watchedCount = watched[1].fd >= 0 ? 2 : 1;
  // Events Xlib has already read off the connection would not make it readable again; requests
  // the game made are sent first, so that nothing it waits for sits unsent in Xlib's buffer. An end
  // requested before the rest leaves its descriptor readable, so poll returns at once.
  while (XEventsQueued(connection, QueuedAfterFlush) == 0) {
    const int timeout = MillisecondsUntil(until);
    if (timeout == 0) {
      return false;
    }
    const int ready = poll(watched, watchedCount, timeout);
    if (ready > 0 || (ready < 0 && errno != EINTR)) {
      return true;  // input, an end, or a broken connection: the next frame sees which
    }
  }
  return true;
}
