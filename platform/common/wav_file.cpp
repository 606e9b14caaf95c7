// wav_file.cpp: the RIFF chunks of a WAV file walked with every size checked.
#include "platform/common/wav_file.h"

#include <algorithm>
#include <cstddef>
#include <cstring>
#include <utility>

#include "platform/common/asset_reports.h"
#include "platform/system/regular_file.h"

namespace {

using Bytes = std::vector<std::uint8_t>;

constexpr std::uint16_t FormatPcm = 1;
// WAVE_FORMAT_EXTENSIBLE names its real format in the first two bytes of a sub-format GUID.
constexpr std::uint16_t FormatExtensible = 0xFFFE;
constexpr std::size_t RiffHeaderSize = 12;
constexpr std::size_t ChunkHeaderSize = 8;

// Builds the value lowest byte first: the bytes 0x44 0xAC give 0xAC44, which is 44100. The caller
// must have checked that all `size` bytes from `at` exist, and `size` may be at most 4 to fit the
// result.
std::uint32_t LittleEndian(const Bytes& bytes, std::size_t at, int size) {
  std::uint32_t value = 0;
  for (int index = 0; index < size; ++index) {
    value |= std::uint32_t{bytes[at + static_cast<std::size_t>(index)]} << (8 * index);
  }
  return value;
}

// Appends the lowest `size` bytes of the value, lowest first; higher bits are dropped.
void PutLittleEndian(Bytes& bytes, std::uint32_t value, int size) {
  for (int index = 0; index < size; ++index) {
    bytes.push_back(static_cast<std::uint8_t>(value >> (8 * index)));
  }
}

void PutText(Bytes& bytes, const char* text) {
  bytes.insert(bytes.end(), text, text + std::strlen(text));
}

WavReading Refused(std::string problem) {
  return {std::nullopt, std::move(problem)};
}

// A file that reads but holds no sound the game plays.
WavReading NotPlayable(const std::string& detail) {
  return Refused(std::string(NotPlayableWavReason) + " (" + detail + ")");
}

// The format chunk's body judged against the bounds; empty when the sound can be played.
std::string JudgeFormat(const Bytes& bytes, std::size_t body, std::size_t size, PcmWav& sound) {
  // The fields read below end at byte 16 of the body, so this check keeps those reads inside the
  // chunk.
  if (size < 16) {
    return "a format chunk of " + std::to_string(size) + " bytes";
  }
  std::uint32_t format = LittleEndian(bytes, body, 2);
  // An extensible chunk too short to hold the whole GUID keeps 0xFFFE as its format and is refused
  // below as not PCM.
  if (format == FormatExtensible && size >= 40) {
    format = LittleEndian(bytes, body + 24, 2);
  }
  sound.channels = LittleEndian(bytes, body + 2, 2);
  sound.sampleRate = LittleEndian(bytes, body + 4, 4);
  const std::uint32_t blockAlign = LittleEndian(bytes, body + 12, 2);
  sound.bitsPerSample = LittleEndian(bytes, body + 14, 2);
  if (format != FormatPcm) {
    return "format " + std::to_string(format) + ", not PCM";
  }
  if (sound.channels < 1 || sound.channels > WavMaximumChannels) {
    return std::to_string(sound.channels) + " channels, not 1 or 2";
  }
  const std::uint32_t bits = sound.bitsPerSample;
  if (bits != 8 && bits != 16 && bits != 24 && bits != 32) {
    return std::to_string(bits) + "-bit samples, not 8, 16, 24 or 32";
  }
  if (sound.sampleRate < WavMinimumRate || sound.sampleRate > WavMaximumRate) {
    return "a rate of " + std::to_string(sound.sampleRate) + " Hz, not " +
           std::to_string(WavMinimumRate) + " to " + std::to_string(WavMaximumRate);
  }
  // 16-bit stereo needs 2 * 16 / 8 = 4 bytes a frame. The checks above leave at least 1 byte
  // (8-bit mono), so ReadChunks can divide by the frame size.
  if (blockAlign != sound.channels * bits / 8) {
    return "a frame size of " + std::to_string(blockAlign) + " bytes that does not fit the format";
  }
  return {};
}

// Walks the chunks after the RIFF header: the format chunk, then the data chunk. A data chunk that
// claims more than the file holds keeps the whole frames that are there.
WavReading ReadChunks(const Bytes& bytes) {
  PcmWav sound;
  bool formatSeen = false;
  std::size_t at = RiffHeaderSize;
  // `at` must not pass the end here, or the unsigned subtraction would wrap to a huge number.
  // ReadPcmWav has already checked that the 12 header bytes exist, and the break at the bottom
  // keeps the rule for later rounds.
  while (bytes.size() - at >= ChunkHeaderSize) {
    const std::size_t body = at + ChunkHeaderSize;
    // Cut to what the file still holds: a chunk claiming 1000 bytes with 300 left counts as 300,
    // so no later read leaves the buffer.
    const std::size_t size =
        std::min<std::size_t>(LittleEndian(bytes, at + 4, 4), bytes.size() - body);
    // Only the first format chunk is judged; a further one is skipped like any unknown chunk.
    if (std::memcmp(&bytes[at], "fmt ", 4) == 0 && !formatSeen) {
      if (std::string problem = JudgeFormat(bytes, body, size, sound); !problem.empty()) {
        return NotPlayable(problem);
      }
      formatSeen = true;
    } else if (std::memcmp(&bytes[at], "data", 4) == 0) {
      if (!formatSeen) {
        return NotPlayable("sound data before its format");
      }
      const std::size_t frameSize = sound.channels * sound.bitsPerSample / 8;
      // The division drops a partial last frame: 1003 bytes of 4-byte frames give 250 frames, and
      // the 3 bytes left over are not copied.
      const std::size_t frames = size / frameSize;
      if (frames == 0) {
        return NotPlayable("no sound data");
      }
      // The limit counts frames, not bytes, so it is the same for every sample width: at 44100 Hz
      // up to 1,323,000 frames pass.
      if (frames > std::size_t{sound.sampleRate} * WavMaximumSeconds) {
        return NotPlayable("longer than " + std::to_string(WavMaximumSeconds) + " seconds");
      }
      sound.samples.assign(bytes.begin() + static_cast<std::ptrdiff_t>(body),
                           bytes.begin() + static_cast<std::ptrdiff_t>(body + frames * frameSize));
      return {std::move(sound), {}};
    }
    at = body + size + (size % 2);  // chunks are padded to even sizes
    // A last chunk of odd size may lack its padding byte, which puts `at` one past the end;
    // leaving here keeps the loop's subtraction from wrapping.
    if (at > bytes.size()) {
      break;
    }
  }
  // No data chunk was found, so the reason depends on whether a format chunk was.
  return NotPlayable(formatSeen ? "no sound data" : "no format chunk");
}

}  // namespace

WavReading ReadPcmWav(const std::string& path) {
  RegularFile file = OpenRegularFile(path);
  if (!file.IsOpen()) {
    return Refused(FileOpenProblemText(file.Problem()));
  }
  // The header first: a large file that is no sound at all is named for what it is.
  std::optional<Bytes> bytes = file.Read(RiffHeaderSize);
  if (!bytes) {
    return Refused("file cannot be read");
  }
  if (bytes->size() < RiffHeaderSize || std::memcmp(bytes->data(), "RIFF", 4) != 0 ||
      std::memcmp(bytes->data() + 8, "WAVE", 4) != 0) {
    return NotPlayable("not a RIFF WAVE file");
  }
  if (file.Size() > WavFileSizeLimit) {
    return Refused("file too large for a sound (" + std::to_string(file.Size() >> 20) +
                   " MiB; the limit is " + std::to_string(WavFileSizeLimit >> 20) + " MiB)");
  }
  // The max keeps the subtraction from going below zero should the reported size be smaller than
  // the header already read.
  const std::optional<Bytes> rest =
      file.Read(std::max<std::uint64_t>(file.Size(), RiffHeaderSize) - RiffHeaderSize);
  if (!rest) {
    return Refused("file cannot be read");
  }
  // The rest joins the header in one buffer, so the offsets in ReadChunks count from the start of
  // the file.
  bytes->insert(bytes->end(), rest->begin(), rest->end());
  return ReadChunks(*bytes);
}

std::vector<std::uint8_t> PlainWavBytes(const PcmWav& sound) {
  const auto dataSize = static_cast<std::uint32_t>(sound.samples.size());
  const std::uint32_t frameSize = sound.channels * sound.bitsPerSample / 8;
  Bytes bytes;
  // 44 bytes come before the samples: 12 of RIFF header, 24 of format chunk and 8 of data chunk
  // header.
  bytes.reserve(44 + sound.samples.size());
  PutText(bytes, "RIFF");
  // The RIFF size leaves out its own 8 bytes of name and size, hence 36 rather than 44.
  PutLittleEndian(bytes, 36 + dataSize, 4);
  PutText(bytes, "WAVEfmt ");
  PutLittleEndian(bytes, 16, 4);
  PutLittleEndian(bytes, FormatPcm, 2);
  PutLittleEndian(bytes, sound.channels, 2);
  PutLittleEndian(bytes, sound.sampleRate, 4);
  // Bytes per second: 44100 Hz with 4-byte frames gives 176400.
  PutLittleEndian(bytes, sound.sampleRate * frameSize, 4);
  PutLittleEndian(bytes, frameSize, 2);
  PutLittleEndian(bytes, sound.bitsPerSample, 2);
  PutText(bytes, "data");
  PutLittleEndian(bytes, dataSize, 4);
  bytes.insert(bytes.end(), sound.samples.begin(), sound.samples.end());
  return bytes;
}
