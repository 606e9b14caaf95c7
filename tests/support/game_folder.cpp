// game_folder.cpp: temporary game folders and the small file writers tests use to fill them.
#include "tests/support/game_folder.h"

#include <fstream>
#include <random>

TemporaryGameFolder::TemporaryGameFolder() : previous_(std::filesystem::current_path()) {
  std::random_device seed;
  path_ = std::filesystem::temp_directory_path() /
          ("quorvane-test-" + std::to_string(seed()) + std::to_string(seed()));
  std::filesystem::create_directories(path_ / "images");
  std::filesystem::create_directories(path_ / "sfx");
  std::filesystem::create_directories(path_ / "levels");
  std::filesystem::current_path(path_);
}

TemporaryGameFolder::~TemporaryGameFolder() {
  std::error_code ignored;
  std::filesystem::current_path(previous_, ignored);
  std::filesystem::remove_all(path_, ignored);
}

std::vector<std::uint8_t> LevelFileBytes(const std::vector<std::pair<int, int>>& nodes,
                                         const std::vector<PieceRecord>& pieces) {
  std::vector<std::uint8_t> bytes(150, 0);
  for (const auto& [column, row] : nodes) {
    bytes.at(static_cast<std::size_t>(column * 10 + row)) = 1;
  }
  bytes.push_back(static_cast<std::uint8_t>(pieces.size()));
  for (const PieceRecord& piece : pieces) {
    bytes.push_back(static_cast<std::uint8_t>(piece.column));
    bytes.push_back(static_cast<std::uint8_t>(piece.row));
    bytes.push_back(static_cast<std::uint8_t>(piece.mask));
  }
  return bytes;
}

void WriteBytes(const std::filesystem::path& path, const std::vector<std::uint8_t>& bytes) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out.write(reinterpret_cast<const char*>(bytes.data()),
            static_cast<std::streamsize>(bytes.size()));
}

std::vector<std::uint8_t> ReadBytes(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

namespace {

void PutLittleEndian(std::vector<std::uint8_t>& bytes, std::uint32_t value, int size) {
  for (int i = 0; i < size; ++i) {
    bytes.push_back(static_cast<std::uint8_t>(value >> (8 * i)));
  }
}

}  // namespace

void WriteBmp(const std::filesystem::path& path, const Image& image) {
  const auto width = static_cast<std::uint32_t>(image.width);
  const auto height = static_cast<std::uint32_t>(image.height);
  const std::uint32_t rowBytes = (width * 3 + 3) / 4 * 4;
  const std::uint32_t pixelBytes = rowBytes * height;
  std::vector<std::uint8_t> bytes = {'B', 'M'};
  PutLittleEndian(bytes, 54 + pixelBytes, 4);
  PutLittleEndian(bytes, 0, 4);
  PutLittleEndian(bytes, 54, 4);
  PutLittleEndian(bytes, 40, 4);
  PutLittleEndian(bytes, width, 4);
  PutLittleEndian(bytes, height, 4);
  PutLittleEndian(bytes, 1, 2);
  PutLittleEndian(bytes, 24, 2);
  PutLittleEndian(bytes, 0, 4);
  PutLittleEndian(bytes, pixelBytes, 4);
  PutLittleEndian(bytes, 2835, 4);
  PutLittleEndian(bytes, 2835, 4);
  PutLittleEndian(bytes, 0, 4);
  PutLittleEndian(bytes, 0, 4);
  for (std::int64_t y = image.height - 1; y >= 0; --y) {  // BMP rows run bottom-up
    for (std::int64_t x = 0; x < image.width; ++x) {
      const std::uint32_t argb = image.pixels[static_cast<std::size_t>(y * image.width + x)];
      bytes.push_back(static_cast<std::uint8_t>(argb));
      bytes.push_back(static_cast<std::uint8_t>(argb >> 8));
      bytes.push_back(static_cast<std::uint8_t>(argb >> 16));
    }
    bytes.resize(bytes.size() + (rowBytes - width * 3), 0);
  }
  WriteBytes(path, bytes);
}

Image SolidImage(std::int64_t width, std::int64_t height, std::uint32_t argb) {
  Image image;
  image.width = width;
  image.height = height;
  image.pixels.assign(static_cast<std::size_t>(width * height), argb);
  return image;
}
