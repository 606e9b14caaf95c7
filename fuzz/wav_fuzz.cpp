// wav_fuzz.cpp: a sound file of arbitrary bytes loaded, rated and played as the game does, through
// the real backend's audio engine on its null output.
#include <cstdlib>

#include "fuzz/fuzz_target.h"
#include "fuzz/work_folder.h"
#include "platform/platform.h"
#include "platform/sdl/sound.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  EnterWorkFolder();
  setenv("QUORVANE_AUDIO", "null", 1);
  StartSound();
  std::atexit(StopSound);
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  WriteWorkFile("sfx/1.wav", data, size);
  LoadSound(0, "sfx\\1.wav");
  SetSoundRate(0, 44100);
  PlaySound(0);
  // Each input starts from an engine without sounds, so whatever one run allocates it also frees
  // and the fuzzer's leak check has nothing to chase between runs.
  FreeAllSounds();
  return 0;
}
