// display_watch.cpp: a start-up deadline for the display, and Xlib's handlers for a lost
// connection.
#include "platform/sdl/display_watch.h"

#include <SDL_syswm.h>
#include <X11/Xlib.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <thread>

#include "platform/common/shared_platform.h"

namespace {

std::atomic<bool> Answered{false};
std::atomic<bool> Lost{false};

std::string DisplayName() {
  const char* name = std::getenv("DISPLAY");
  return name && *name != '\0' ? name : "(none)";
}

// Written with one write(): the watch runs on its own thread, and must not wait for a lock that
// the stuck main thread may hold.
[[noreturn]] void SayAndExit(const std::string& line) {
  const std::string text = "Quorvane: " + line + "\n";
  [[maybe_unused]] const ssize_t written = write(STDERR_FILENO, text.data(), text.size());
  _exit(1);
}

void NoteLoss() {
  Lost.store(true);
  RequestEnd();
}

// Xlib's own handler prints its message and exits; these two note the loss and return, after
// which Xlib marks the connection broken and lets every call on it return.
int NoteLostConnection(Display*) {
  NoteLoss();
  return 0;
}

void ReturnFromLostConnection(Display*, void*) {
  NoteLoss();
}

}  // namespace

void WaitForDisplay() {
  Answered.store(false);
  // The thread only reads atomics and ends the process, so it is left to run on its own; the
  // process may end before it does.
  std::thread([name = DisplayName(), noun = ProgramNoun()] {
    using Clock = std::chrono::steady_clock;
    const Clock::time_point giveUp = Clock::now() + std::chrono::seconds(DisplayPatienceSeconds);
    while (!Answered.load()) {
      if (Clock::now() >= giveUp) {
        SayAndExit("the display " + name + " does not answer; the " + noun + " gives up after " +
                   std::to_string(DisplayPatienceSeconds) + " seconds.");
      }
      std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
  }).detach();
}

void DisplayAnswered() {
  Answered.store(true);
}

void CatchDisplayLoss(SDL_Window* window) {
  SDL_SysWMinfo info;
  SDL_VERSION(&info.version);
  if (!window || !SDL_GetWindowWMInfo(window, &info) || info.subsystem != SDL_SYSWM_X11) {
    return;
  }
  XSetIOErrorHandler(NoteLostConnection);
  XSetIOErrorExitHandler(info.info.x11.display, ReturnFromLostConnection, nullptr);
}

bool DisplayLost() {
  return Lost.load();
}

void ExitForLostDisplay() {
  std::fflush(stdout);
  SayAndExit("the connection to the display " + DisplayName() + " was lost; the " + ProgramNoun() +
             " ends.");
}
