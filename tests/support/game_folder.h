// game_folder.h: a fresh temporary game folder for a test, with writers for the files the game
// reads.
#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "platform/raster/image.h"

// Creates an empty folder with images/, sfx/ and levels/, and makes it the current folder for the
// object's lifetime; the previous current folder comes back and the folder is removed at the end.
class TemporaryGameFolder {
 public:
  TemporaryGameFolder();
  ~TemporaryGameFolder();
  TemporaryGameFolder(const TemporaryGameFolder&) = delete;
  TemporaryGameFolder& operator=(const TemporaryGameFolder&) = delete;

  const std::filesystem::path& Path() const { return path_; }

 private:
  std::filesystem::path path_;
  std::filesystem::path previous_;
};

struct PieceRecord {
  std::int64_t column;
  std::int64_t row;
  std::int64_t mask;
};

// Bytes of a level file: node cells for the given positions, the piece count, then the records.
std::vector<std::uint8_t> LevelFileBytes(const std::vector<std::pair<int, int>>& nodes,
                                         const std::vector<PieceRecord>& pieces);
void WriteBytes(const std::filesystem::path& path, const std::vector<std::uint8_t>& bytes);
std::vector<std::uint8_t> ReadBytes(const std::filesystem::path& path);
// Writes a 24-bit BMP; the alpha channel is ignored (transparent pixels should be pure black).
void WriteBmp(const std::filesystem::path& path, const Image& image);
// An image of one colour.
Image SolidImage(std::int64_t width, std::int64_t height, std::uint32_t argb);
