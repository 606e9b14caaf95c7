// sound.cpp: numbered sounds on one miniaudio engine: load a WAV, play it from its start, set its
// playback rate. The output device exists only while there is something to hear: it is opened after
// the frame that played a sound and closed once every sound has been quiet for a while, so that
// neither the game nor the sound server wakes a hundred times a second for silence (a paused stream
// still keeps the server busy). The engine mixes without a device of its own; the device, while
// open, reads from it. Opening and closing talk to the sound server, so they run on a worker thread
// and never hold up a frame; a sound started meanwhile waits at its first sample.
#include "platform/sdl/sound.h"

#include <miniaudio.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <future>
#include <iterator>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/common/asset_reports.h"
#include "platform/common/paths.h"
#include "platform/common/wav_file.h"
#include "platform/platform.h"

namespace {

// A decoded sound at the file's own sample rate; the engine resamples it to the device, and its
// pitch is the requested rate over the file's rate. Samples are kept as 16-bit integers, the
// sounds' own format, at half the memory of floats; the engine converts them as it mixes, exactly
// as decoding to floats would. Held by pointer: miniaudio keeps addresses.
struct LoadedSound {
  std::vector<ma_int16> frames;
  ma_uint32 fileRate = 0;
  ma_audio_buffer buffer{};
  ma_sound sound{};
};

ma_context AudioContext;
ma_engine AudioEngine;
ma_device OutputDevice;
bool EngineRunning = false;
bool EngineStartBegun = false;
// The engine being started on a worker thread; taken by the first call that needs the engine.
std::future<bool> EngineStarting;
// Whether OutputDevice is open and playing, and the opening or closing under way, if any: its
// result is whether the device is open afterwards.
bool DeviceAwake = false;
std::future<bool> DeviceChanging;
bool DeviceWaking = false;
// The clock reading at which every sound was first found finished, or NoQuietYet while one plays.
constexpr std::int64_t NoQuietYet = -1;
std::int64_t QuietSince = NoQuietYet;
// How long the device keeps running after the last sound ended. Long enough for the output's own
// buffer to play out the sound's tail, so resting never cuts a sound short.
constexpr std::int64_t QuietBeforeRestMs = 1000;
std::map<int, std::unique_ptr<LoadedSound>> Sounds;
// Sounds asked for before the engine's start was begun, loaded once it is running.
std::vector<std::pair<int, std::string>> SoundsToLoad;

// The real outputs worth trying, in order. ALSA is skipped on a machine without sound devices,
// where it only prints errors; JACK is left out for the same noise (its users run a PulseAudio
// bridge, tried first).
std::vector<ma_backend> AudioBackends() {
  const char* forced = std::getenv("QUORVANE_AUDIO");
  if (forced && std::strcmp(forced, "null") == 0) {
    return {ma_backend_null};
  }
  std::vector<ma_backend> backends{ma_backend_pulseaudio};
  if (std::FILE* probe = std::fopen("/dev/snd/controlC0", "rb")) {
    std::fclose(probe);
    backends.push_back(ma_backend_alsa);
  }
  return backends;
}

// A decoded sample as a 16-bit one. The samples of a 16-bit file come back exactly, since the
// decoder scaled them by 1/32768; louder than full scale is clipped, and a sample that is not a
// number (a damaged float file) becomes silence.
ma_int16 SampleToInt16(float sample) {
  if (std::isnan(sample)) {
    return 0;
  }
  return static_cast<ma_int16>(std::clamp(std::round(sample * 32768.0f), -32768.0f, 32767.0f));
}

// Decodes a PCM sound to 16-bit frames at its own rate and channel count. The decoder is handed the
// sound as the smallest plain WAV file, built from the checked format and samples, so that it only
// ever meets plain PCM. It decodes to floats, narrowed here: its own narrowing of a float file
// converts a sample that is not a number to an integer, which is undefined.
bool DecodeWav(const PcmWav& sound, LoadedSound& loaded, ma_uint32& channels) {
  const std::vector<std::uint8_t> plain = PlainWavBytes(sound);
  ma_decoder_config config = ma_decoder_config_init(ma_format_f32, 0, 0);
  config.encodingFormat = ma_encoding_format_wav;
  ma_decoder decoder{};
  if (ma_decoder_init_memory(plain.data(), plain.size(), &config, &decoder) != MA_SUCCESS) {
    return false;
  }
  ma_format format;
  ma_decoder_get_data_format(&decoder, &format, &channels, &loaded.fileRate, nullptr, 0);
  constexpr ma_uint64 ChunkFrames = 4096;
  std::vector<float> chunk(ChunkFrames * channels);
  loaded.frames.reserve(sound.samples.size() / (sound.bitsPerSample / 8));
  ma_uint64 framesRead = 0;
  do {
    framesRead = 0;
    ma_decoder_read_pcm_frames(&decoder, chunk.data(), ChunkFrames, &framesRead);
    const auto end = chunk.begin() + static_cast<std::ptrdiff_t>(framesRead * channels);
    std::transform(chunk.begin(), end, std::back_inserter(loaded.frames), SampleToInt16);
  } while (framesRead == ChunkFrames);
  ma_decoder_uninit(&decoder);
  return channels > 0 && loaded.fileRate > 0 && !loaded.frames.empty();
}

bool InitPlayableSound(LoadedSound& loaded, ma_uint32 channels) {
  ma_audio_buffer_config config = ma_audio_buffer_config_init(
      ma_format_s16, channels, loaded.frames.size() / channels, loaded.frames.data(), nullptr);
  config.sampleRate = loaded.fileRate;
  if (ma_audio_buffer_init(&config, &loaded.buffer) != MA_SUCCESS) {
    return false;
  }
  if (ma_sound_init_from_data_source(&AudioEngine, &loaded.buffer, MA_SOUND_FLAG_NO_SPATIALIZATION,
                                     nullptr, &loaded.sound) != MA_SUCCESS) {
    ma_audio_buffer_uninit(&loaded.buffer);
    return false;
  }
  return true;
}

void FreeLoadedSound(LoadedSound& loaded) {
  ma_sound_uninit(&loaded.sound);
  ma_audio_buffer_uninit(&loaded.buffer);
}

bool AnySoundPlaying() {
  for (const auto& [soundId, loaded] : Sounds) {
    if (ma_sound_is_playing(&loaded->sound)) {
      return true;
    }
  }
  return false;
}

void StopAllSounds() {
  for (const auto& [soundId, loaded] : Sounds) {
    ma_sound_stop(&loaded->sound);
  }
}

void FreeSound(int soundId) {
  auto found = Sounds.find(soundId);
  if (found != Sounds.end()) {
    FreeLoadedSound(*found->second);
    Sounds.erase(found);
  }
}

void MixIntoOutput(ma_device*, void* output, const void*, ma_uint32 frameCount) {
  ma_engine_read_pcm_frames(&AudioEngine, output, frameCount, nullptr);
}

// The output as the engine would open its own: floats, mixed and clipped by the engine. Without a
// channel count and rate, the output's own.
bool OpenOutputDevice(ma_uint32 channels, ma_uint32 sampleRate) {
  ma_device_config config = ma_device_config_init(ma_device_type_playback);
  config.playback.format = ma_format_f32;
  config.playback.channels = channels;
  config.sampleRate = sampleRate;
  config.dataCallback = MixIntoOutput;
  config.noPreSilencedOutputBuffer = MA_TRUE;
  config.noClip = MA_TRUE;
  return ma_device_init(&AudioContext, &config, &OutputDevice) == MA_SUCCESS;
}

// Opens the output in the engine's format and starts it; false when either fails.
bool WakeDevice() {
  if (!OpenOutputDevice(ma_engine_get_channels(&AudioEngine),
                        ma_engine_get_sample_rate(&AudioEngine))) {
    return false;
  }
  if (ma_device_start(&OutputDevice) != MA_SUCCESS) {
    ma_device_uninit(&OutputDevice);
    return false;
  }
  return true;
}

bool CloseDevice() {
  ma_device_uninit(&OutputDevice);
  return false;
}

// Connects to the first audio output that works and makes the engine in the output's own format;
// false without one. The output is opened only to learn that format, and closed again.
bool StartEngine() {
  const std::vector<ma_backend> backends = AudioBackends();
  if (ma_context_init(backends.data(), static_cast<ma_uint32>(backends.size()), nullptr,
                      &AudioContext) != MA_SUCCESS) {
    return false;
  }
  if (!OpenOutputDevice(0, 0)) {
    ma_context_uninit(&AudioContext);
    return false;
  }
  ma_engine_config config = ma_engine_config_init();
  config.noDevice = MA_TRUE;
  config.channels = OutputDevice.playback.channels;
  config.sampleRate = OutputDevice.sampleRate;
  ma_device_uninit(&OutputDevice);
  if (ma_engine_init(&config, &AudioEngine) != MA_SUCCESS) {
    ma_context_uninit(&AudioContext);
    return false;
  }
  return true;
}

// Takes the result of an opening or closing once it has finished; false while one is under way.
bool DeviceSettled(bool wait) {
  if (!DeviceChanging.valid()) {
    return true;
  }
  if (!wait && DeviceChanging.wait_for(std::chrono::seconds(0)) != std::future_status::ready) {
    return false;
  }
  DeviceAwake = DeviceChanging.get();
  return true;
}

void LoadSoundIntoEngine(int soundId, const std::string& path) {
  if (!EngineRunning) {
    return;
  }
  const WavReading reading = ReadPcmWav(NativePath(path));
  if (!reading.sound) {
    ReportUnloadedAsset(path, reading.problem);
    return;
  }
  auto loaded = std::make_unique<LoadedSound>();
  ma_uint32 channels = 0;
  if (!DecodeWav(*reading.sound, *loaded, channels) || !InitPlayableSound(*loaded, channels)) {
    ReportUnloadedAsset(path, NotPlayableWavReason);
    return;
  }
  FreeSound(soundId);
  Sounds[soundId] = std::move(loaded);
}

// Waits for the engine's start, once, and loads the sounds asked for before it began; every use of
// the engine comes after this.
void AwaitEngine() {
  if (!EngineStarting.valid()) {
    return;
  }
  EngineRunning = EngineStarting.get();
  for (const auto& [soundId, path] : SoundsToLoad) {
    LoadSoundIntoEngine(soundId, path);
  }
  SoundsToLoad.clear();
}

// Takes the engine once its start has finished, without waiting for it.
void TakeEngineIfStarted() {
  if (EngineStarting.valid() &&
      EngineStarting.wait_for(std::chrono::seconds(0)) == std::future_status::ready) {
    AwaitEngine();
  }
}

}  // namespace

// Connecting to a sound server and opening its stream takes some 10 ms or more of round trips, and
// loading its client libraries more: it runs on a worker thread, and the sounds asked for before
// are loaded once it has finished.
void StartSound() {
  if (EngineStartBegun) {
    return;
  }
  EngineStartBegun = true;
  EngineStarting = std::async(std::launch::async, StartEngine);
}

void FreeAllSounds() {
  AwaitEngine();
  for (auto& [soundId, loaded] : Sounds) {
    FreeLoadedSound(*loaded);
  }
  Sounds.clear();
}

void StopSound() {
  AwaitEngine();
  if (!EngineRunning) {
    return;
  }
  DeviceSettled(true);
  if (DeviceAwake) {
    CloseDevice();
  }
  FreeAllSounds();
  ma_engine_uninit(&AudioEngine);
  ma_context_uninit(&AudioContext);
  EngineRunning = false;
  DeviceAwake = false;
}

void SettleSoundDevice() {
  TakeEngineIfStarted();
  if (!EngineRunning || !DeviceSettled(false)) {
    return;
  }
  if (DeviceWaking && !DeviceAwake) {
    StopAllSounds();  // unheard, rather than tried again every frame
  }
  DeviceWaking = false;
  if (AnySoundPlaying()) {
    QuietSince = NoQuietYet;
    if (!DeviceAwake) {
      DeviceWaking = true;
      DeviceChanging = std::async(std::launch::async, WakeDevice);
    }
    return;
  }
  if (!DeviceAwake) {
    return;
  }
  const std::int64_t now = Milliseconds();
  if (QuietSince == NoQuietYet) {
    QuietSince = now;
  } else if (now - QuietSince >= QuietBeforeRestMs) {
    DeviceChanging = std::async(std::launch::async, CloseDevice);
  }
}

bool SoundDeviceAtRest() {
  if (EngineStarting.valid()) {
    return false;  // the engine's start is still under way
  }
  if (!EngineRunning) {
    return true;
  }
  return !DeviceChanging.valid() && !DeviceAwake && !DeviceWaking && !AnySoundPlaying();
}

void LoadSound(int soundId, const std::string& path) {
  if (!EngineStartBegun) {
    SoundsToLoad.emplace_back(soundId, path);  // loaded when the engine has started
    return;
  }
  AwaitEngine();
  LoadSoundIntoEngine(soundId, path);
}

void PlaySound(int soundId) {
  AwaitEngine();
  auto found = Sounds.find(soundId);
  if (found == Sounds.end()) {
    return;
  }
  ma_sound& sound = found->second->sound;
  ma_sound_seek_to_pcm_frame(&sound, 0);
  ma_sound_start(&sound);
}

void SetSoundRate(int soundId, std::int64_t samplesPerSecond) {
  AwaitEngine();
  auto found = Sounds.find(soundId);
  if (found == Sounds.end() || samplesPerSecond <= 0) {
    return;
  }
  const LoadedSound& loaded = *found->second;
  ma_sound_set_pitch(&found->second->sound,
                     static_cast<float>(samplesPerSecond) / static_cast<float>(loaded.fileRate));
}
