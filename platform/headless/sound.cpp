// sound.cpp: headless sounds: no audio device, only a record of what was loaded and played.
#include <cstddef>
#include <fstream>
#include <iterator>
#include <map>
#include <optional>
#include <vector>

#include "platform/common/asset_reports.h"
#include "platform/common/paths.h"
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

std::uint32_t LittleEndian(const std::vector<char>& bytes, std::size_t offset, int size) {
  std::uint32_t value = 0;
  for (int index = 0; index < size; ++index) {
    value |=
        std::uint32_t{static_cast<std::uint8_t>(bytes[offset + static_cast<std::size_t>(index)])}
        << (8 * index);
  }
  return value;
}

// The sample rate of a RIFF WAVE file with a format chunk and a data chunk, or nothing.
std::optional<std::int64_t> ReadWaveRate(const std::string& path) {
  std::ifstream file(path, std::ios::binary);
  const std::vector<char> bytes((std::istreambuf_iterator<char>(file)),
                                std::istreambuf_iterator<char>());
  if (bytes.size() < 12 || std::string(bytes.data(), 4) != "RIFF" ||
      std::string(bytes.data() + 8, 4) != "WAVE") {
    return std::nullopt;
  }
  std::optional<std::int64_t> rate;
  bool hasData = false;
  for (std::size_t offset = 12; bytes.size() - offset >= 8;) {
    const std::string id(bytes.data() + offset, 4);
    const std::size_t size = LittleEndian(bytes, offset + 4, 4);
    const std::size_t body = offset + 8;
    if (id == "fmt " && size >= 16 && bytes.size() - body >= 16) {
      rate = LittleEndian(bytes, body + 4, 4);
    }
    hasData = hasData || id == "data";
    if (size > bytes.size() - body) {
      break;
    }
    offset = body + size + (size % 2);  // chunks are padded to even sizes
    if (offset > bytes.size()) {
      break;
    }
  }
  return hasData ? rate : std::nullopt;
}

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

// A file that is not a readable WAV leaves the number as it was.
void LoadSound(int soundId, const std::string& path) {
  if (const char* reason = UnreadableFileReason(path)) {
    ReportUnloadedAsset(path, reason);
  } else if (const std::optional<std::int64_t> rate = ReadWaveRate(NativePath(path))) {
    Sounds[soundId] = {true, *rate};
  } else {
    ReportUnloadedAsset(path, NotPlayableWavReason);
  }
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
