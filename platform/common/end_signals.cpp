// end_signals.cpp: SIGTERM, SIGINT and SIGHUP taken as a request to end the game.
//
// A signal that was ignored when the game started is left ignored. The handler only sets a flag;
// the game's loops test it once per frame and leave through the ordinary shutdown, so the progress
// of a formed level is saved and the process exits with 0.
#include <sys/eventfd.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <csignal>
#include <cstdint>

#include "platform/common/shared_platform.h"
#include "platform/platform.h"

namespace {

constexpr int EndSignals[] = {SIGTERM, SIGINT, SIGHUP};
constexpr int EndSignalCount = sizeof EndSignals / sizeof EndSignals[0];

// Lock-free, so setting it is safe in a signal handler on any thread, the audio threads included.
std::atomic<bool> EndSignalled{false};
static_assert(std::atomic<bool>::is_always_lock_free);

struct sigaction ActionsBefore[EndSignalCount];
bool Listening = false;

// Made readable with the flag, so that a backend asleep in poll wakes for it whichever thread the
// signal lands on. Made once and kept for the whole run.
int EndWake = -1;

void WakeForEnd() {
  if (EndWake >= 0) {
    const int savedErrno = errno;  // the handler may interrupt code that reads errno
    const std::uint64_t one = 1;
    [[maybe_unused]] const ssize_t written = write(EndWake, &one, sizeof one);
    errno = savedErrno;
  }
}

// A new run starts with nothing to read.
void EmptyEndWake() {
  std::uint64_t count = 0;
  while (EndWake >= 0 && read(EndWake, &count, sizeof count) > 0) {
  }
}

void NoteEndSignal(int) {
  EndSignalled.store(true);
  WakeForEnd();
}

}  // namespace

void ListenForEndSignals() {
  if (EndWake < 0) {
    EndWake = eventfd(0, EFD_NONBLOCK | EFD_CLOEXEC);
  }
  EmptyEndWake();
  EndSignalled.store(false);
  if (Listening) {
    return;
  }
  struct sigaction action {};
  action.sa_handler = NoteEndSignal;
  sigemptyset(&action.sa_mask);
  // Interrupted system calls start again: the game sees the request at its next frame.
  action.sa_flags = SA_RESTART;
  for (int index = 0; index < EndSignalCount; ++index) {
    // A signal ignored when the game started (SIGHUP under nohup, SIGINT for a job started in the
    // background by a shell without job control) stays ignored, as the one who started it asked.
    sigaction(EndSignals[index], nullptr, &ActionsBefore[index]);
    if (ActionsBefore[index].sa_handler != SIG_IGN) {
      sigaction(EndSignals[index], &action, nullptr);
    }
  }
  Listening = true;
}

void StopListeningForEndSignals() {
  if (!Listening) {
    return;
  }
  for (int index = 0; index < EndSignalCount; ++index) {
    sigaction(EndSignals[index], &ActionsBefore[index], nullptr);
  }
  Listening = false;
}

void RequestEnd() {
  EndSignalled.store(true);
  WakeForEnd();
}

int EndRequestDescriptor() {
  return EndWake;
}

bool EndRequested() {
  return EndSignalled.load();
}
