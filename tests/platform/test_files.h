// test_files.h: temporary folders and small picture and sound files written by the tests.
#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "platform/platform.h"
#include "tests/support/game_folder.h"  // WriteBytes, ReadBytes

// A fresh folder under the system's temporary folder, removed with everything in it at the end.
class TempFolder {
 public:
  TempFolder();
  ~TempFolder();
  TempFolder(const TempFolder&) = delete;
  TempFolder& operator=(const TempFolder&) = delete;

  std::string File(const std::string& name) const { return (path_ / name).string(); }
  const std::filesystem::path& Path() const { return path_; }

 private:
  std::filesystem::path path_;
};

// A bottom-up 24-bit BMP; pixels row by row from the top.
std::vector<std::uint8_t> MakeBmp24(int width, int height, const std::vector<Rgb>& pixels);

// A PCM WAV of a few silent 16-bit mono samples at the given rate.
std::vector<std::uint8_t> MakeWav(std::uint32_t sampleRate);
