// game_folder.h: fresh temporary folders and game folders for a test, with writers for the files
// the game reads.
#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "model/board_geometry.h"
#include "platform/raster/image.h"

// A fresh folder under the system's temporary folder, removed with everything in it at the end.
class TemporaryFolder {
 public:
  TemporaryFolder();
  ~TemporaryFolder();
  TemporaryFolder(const TemporaryFolder&) = delete;
  TemporaryFolder& operator=(const TemporaryFolder&) = delete;

  std::string File(const std::string& name) const { return (path_ / name).string(); }
  const std::filesystem::path& Path() const { return path_; }

 private:
  std::filesystem::path path_;
};

// A temporary folder with images/, sfx/ and levels/, made the current folder for the object's
// lifetime; the previous current folder comes back before the folder is removed.
class TemporaryGameFolder {
 public:
  TemporaryGameFolder();
  ~TemporaryGameFolder();
  TemporaryGameFolder(const TemporaryGameFolder&) = delete;
  TemporaryGameFolder& operator=(const TemporaryGameFolder&) = delete;

  const std::filesystem::path& Path() const { return folder_.Path(); }

 private:
  std::filesystem::path previous_;
  TemporaryFolder folder_;
};

struct PieceRecord {
  std::int64_t column;
  std::int64_t row;
  std::int64_t mask;
};

// The positions of the pieces that lie on the grid: a node under each such piece.
std::vector<GridCell> NodesUnder(const std::vector<PieceRecord>& pieces);
// Bytes of a level file: node cells for the given positions, the piece count, then the records.
std::vector<std::uint8_t> LevelFileBytes(const std::vector<GridCell>& nodes,
                                         const std::vector<PieceRecord>& pieces);
void WriteBytes(const std::filesystem::path& path, const std::vector<std::uint8_t>& bytes);
std::vector<std::uint8_t> ReadBytes(const std::filesystem::path& path);
// Writes a 24-bit BMP; the alpha channel is ignored (transparent pixels should be pure black).
void WriteBmp(const std::filesystem::path& path, const Image& image);
// An image of one colour.
Image SolidImage(std::int64_t width, std::int64_t height, std::uint32_t argb);
// A PCM WAV of a few silent 16-bit mono samples at the given rate.
std::vector<std::uint8_t> MakeWav(std::uint32_t sampleRate);
