// end_signals.cpp: SIGTERM, SIGINT and SIGHUP taken as a request to end the game.
//
// The handler only sets a flag; the game's loops test it once per frame and leave through the
// ordinary shutdown, so the progress of a formed level is saved and the process exits with 0.
#include <atomic>
#include <csignal>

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

void NoteEndSignal(int) {
  EndSignalled.store(true);
}

}  // namespace

void ListenForEndSignals() {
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
    sigaction(EndSignals[index], &action, &ActionsBefore[index]);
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
}

bool EndRequested() {
  return EndSignalled.load();
}
