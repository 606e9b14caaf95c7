// lifetime.cpp: starting and ending the headless backend, and the tests' reset of all of it.
#include "platform/common/shared_platform.h"
#include "platform/headless/headless.h"
#include "platform/headless/internal.h"
#include "platform/platform.h"

void InitPlatform() {
  ListenForEndSignals();
  InitSharedPlatform();
  headless::ClearFramebuffer();
}

// Keeps the framebuffer and the records for the test to read after the game ends.
void ShutdownPlatform() {
  ShutdownSharedPlatform();
}

namespace headless {

void Reset() {
  ShutdownSharedPlatform();
  ResetScreen();
  ResetInput();
  ResetSound();
  ResetEditorInput();
  ResetClock();
}

}  // namespace headless
