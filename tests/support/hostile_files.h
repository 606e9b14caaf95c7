// hostile_files.h: files that are not what their names promise: FIFOs, files of gigabytes that
// take no room on disk, and WAV files of every format and size.
#pragma once

#include <cstdint>
#include <filesystem>
#include <vector>

// A FIFO at `path`, replacing what was there. Opening it for reading waits for a writer.
void MakeFifo(const std::filesystem::path& path);

// A file that starts with `start` and is `size` bytes long, the rest a hole of zeros that takes
// no room on disk.
void MakeSparseFile(const std::filesystem::path& path, const std::vector<std::uint8_t>& start,
                    std::uint64_t size);

// A WAV file: a format chunk with these fields and a data chunk of `dataBytes` bytes (all zero).
struct WavFields {
  std::uint16_t format = 1;  // 1 is PCM
  std::uint16_t channels = 1;
  std::uint32_t sampleRate = 22050;
  std::uint16_t bitsPerSample = 16;
};
std::vector<std::uint8_t> MakeWavWith(const WavFields& fields, std::uint32_t dataBytes);
