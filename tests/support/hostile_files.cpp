// hostile_files.cpp: FIFOs, sparse files and crafted WAV files for the tests.
#include "tests/support/hostile_files.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <stdexcept>
#include <string>

// Makes a FIFO, a file far longer than the disk room it takes, and WAV bytes with header fields of
// the caller's choice. The first two act on a path and throw on failure, while MakeWavWith leaves
// the writing to its caller. The FIFO's path is cleared first because mkfifo fails on an existing
// name.
void MakeFifo(const std::filesystem::path& path) {
  std::filesystem::remove(path);
  if (mkfifo(path.c_str(), 0644) != 0) {
    throw std::runtime_error("cannot make the FIFO " + path.string());
  }
}

void MakeSparseFile(const std::filesystem::path& path, const std::vector<std::uint8_t>& start,
                    std::uint64_t size) {
  const int descriptor = open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
  // Each step runs only if the one before succeeded. ftruncate sets the length without writing the
  // zeros, and a size below start.size() would cut the start short.
  const bool made =
      descriptor >= 0 &&
      write(descriptor, start.data(), start.size()) == static_cast<ssize_t>(start.size()) &&
      ftruncate(descriptor, static_cast<off_t>(size)) == 0;
  if (descriptor >= 0) {
    close(descriptor);
  }
  if (!made) {
    throw std::runtime_error("cannot make the sparse file " + path.string());
  }
}

std::vector<std::uint8_t> MakeWavWith(const WavFields& fields, std::uint32_t dataBytes) {
  std::vector<std::uint8_t> bytes;
  const auto text = [&bytes](const std::string& letters) {
    for (const char letter : letters) {
      bytes.push_back(static_cast<std::uint8_t>(letter));
    }
  };
  const auto number = [&bytes](std::uint32_t value, int size) {
    for (int index = 0; index < size; ++index) {
      bytes.push_back(static_cast<std::uint8_t>(value >> (8 * index)));
    }
  };
  // Bits round up to whole bytes: 4 bits in mono give a frame of 1 byte, 16 bits give 2.
  const std::uint32_t frameSize = fields.channels * ((fields.bitsPerSample + 7) / 8);
  text("RIFF");
  number(36 + dataBytes, 4);
  text("WAVE");
  text("fmt ");
  number(16, 4);
  number(fields.format, 2);
  number(fields.channels, 2);
  number(fields.sampleRate, 4);
  number(fields.sampleRate * frameSize, 4);
  number(frameSize, 2);
  number(fields.bitsPerSample, 2);
  text("data");
  number(dataBytes, 4);
  bytes.resize(bytes.size() + dataBytes);
  return bytes;
}
