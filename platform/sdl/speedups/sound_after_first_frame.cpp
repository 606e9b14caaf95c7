// sound_after_first_frame.cpp: when the audio engine starts.
#include "platform/sdl/speedups/sound_after_first_frame.h"

#include "platform/sdl/sound.h"
#include "platform/sdl/speedups/speedup_switches.h"

void StartSoundUnlessDeferred() {
  if (!SpeedUpOn(SpeedUp::SoundAfterFirstFrame)) {
    StartSound();
  }
}

void StartSoundOnceFrameShown() {
  // StartSound starts the engine once; later calls return at once.
  StartSound();
}
