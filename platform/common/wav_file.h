// wav_file.h: reading a PCM WAV sound, with every bound checked before its samples are read.
//
// The game's sounds are short plain PCM. Anything else (compressed formats, odd sample widths or
// rates, sounds of minutes, files of gigabytes) is refused with its reason before any sample is
// read, and before the audio engine sees a byte of it.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

// The bounds a sound must keep. The longest of the game's own sounds lasts under two seconds.
inline constexpr std::uint32_t WavMinimumRate = 8000;
inline constexpr std::uint32_t WavMaximumRate = 96000;
inline constexpr std::uint32_t WavMaximumChannels = 2;
inline constexpr std::uint32_t WavMaximumSeconds = 30;
// The largest file that can hold such a sound (32-bit stereo at the highest rate), with room for
// other chunks; a larger file is refused before it is read.
inline constexpr std::uint64_t WavFileSizeLimit = std::uint64_t{32} << 20;

// The samples of a PCM WAV file as they stand in its data chunk, whole frames only.
struct PcmWav {
  std::uint32_t channels = 0;
  std::uint32_t bitsPerSample = 0;  // 8 (unsigned), 16, 24 or 32 (signed)
  std::uint32_t sampleRate = 0;
  std::vector<std::uint8_t> samples;
};

// A sound, or no sound and why, in words for a message: "file not found", "not a playable PCM WAV
// sound (format 3, not PCM)", ...
struct WavReading {
  std::optional<PcmWav> sound;
  std::string problem;
};

// Reads the WAV file at `path` (as the system spells it).
WavReading ReadPcmWav(const std::string& path);

// The same sound as the smallest plain WAV file: a format chunk and a data chunk, nothing else.
std::vector<std::uint8_t> PlainWavBytes(const PcmWav& sound);
