// sound.cpp: headless sounds: no audio device, only a record of what was loaded and played.
#include <map>
#include <vector>

#include "platform/common/asset_reports.h"
#include "platform/common/paths.h"
#include "platform/common/wav_file.h"
#include "platform/headless/headless.h"
#include "platform/headless/internal.h"
#include "platform/platform.h"

namespace {

struct HeadlessSound {
  bool loaded = false;
  std::int64_t rate = 0;
};

std::map<int, HeadlessSound> Sounds;
std::vector<headless::PlayedSound> Log;

}  // namespace

namespace headless {

void ResetSound() {
  Sounds.clear();
  Log.clear();
}

void ForgetSoundLog() {
  Log.clear();
}

const std::vector<PlayedSound>& SoundLog() {
  return Log;
}

std::int64_t SoundRate(int soundId) {
  const auto found = Sounds.find(soundId);
  return found == Sounds.end() ? 0 : found->second.rate;
}

bool SoundLoaded(int soundId) {
  const auto found = Sounds.find(soundId);
  return found != Sounds.end() && found->second.loaded;
}

}  // namespace headless

// A file that is not a playable WAV leaves the number as it was; the SDL backend refuses the same
// files for the same reasons.
void LoadSound(int soundId, const std::string& path) {
  const WavReading reading = ReadPcmWav(NativePath(path));
  if (!reading.sound) {
    ReportUnloadedAsset(path, reading.problem);
    return;
  }
  Sounds[soundId] = {true, reading.sound->sampleRate};
}

void PlaySound(int soundId) {
  const HeadlessSound sound = Sounds.count(soundId) ? Sounds[soundId] : HeadlessSound{};
  Log.push_back({soundId, sound.rate, sound.loaded});
}

// As in the SDL backend, a number without a loaded sound has no rate to set, and a rate must be
// positive; a sound loaded later plays at its file's own rate.
void SetSoundRate(int soundId, std::int64_t samplesPerSecond) {
  const auto found = Sounds.find(soundId);
  if (found == Sounds.end() || !found->second.loaded || samplesPerSecond <= 0) {
    return;
  }
  found->second.rate = samplesPerSecond;
}
