// shared_platform.cpp: start and end of the state both backends share.
#include "platform/common/shared_platform.h"

#include <SDL_ttf.h>

#include "platform/platform.h"

void InitSharedPlatform() {
  ForgetLinesSaid();
  if (TTF_WasInit() == 0) {
    TTF_Init();
  }
}

void ShutdownSharedPlatform() {
  ForgetLinesSaid();
  StopListeningForEndSignals();
  CloseFile();
  CloseAllFonts();
  DropComposition();
  DropAllSprites();
  while (TTF_WasInit() > 0) {
    TTF_Quit();
  }
}
