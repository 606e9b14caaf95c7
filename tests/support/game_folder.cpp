// game_folder.cpp: temporary game folders and the small file writers tests use to fill them.
#include "tests/support/game_folder.h"

#include <stdlib.h>

#include <fstream>
#include <stdexcept>

#include "tools/image/canvas.h"

// Makes the folders that tests run in and the bytes of the level, picture and sound files that go
// into them. TemporaryGameFolder owns a TemporaryFolder, adds the three subfolders and enters it,
// so relative paths such as levels/level land there. The current folder belongs to the whole
// process, so nested game folders must end in reverse order. LevelFileBytes and MakeWav only build
// bytes; WriteBytes puts them on disk.
TemporaryFolder::TemporaryFolder() {
  std::string pattern = (std::filesystem::temp_directory_path() / "quorvane-test-XXXXXX").string();
  // mkdtemp fills in the six X's in place, so pattern holds the real name afterwards.
  if (!mkdtemp(pattern.data())) {
    throw std::runtime_error("cannot make a temporary folder");
  }
  path_ = pattern;
}

TemporaryFolder::~TemporaryFolder() {
  // The error code takes a failed removal, which would otherwise throw out of the destructor and
  // end the process.
  std::error_code ignored;
  std::filesystem::remove_all(path_, ignored);
}

TemporaryGameFolder::TemporaryGameFolder() : previous_(std::filesystem::current_path()) {
  // Readable by everyone, as a game folder is: some tests run the game as another user.
  using std::filesystem::perms;
  // mkdtemp makes the folder with mode 0700; this widens it to 0755.
  std::filesystem::permissions(folder_.Path(), perms::owner_all | perms::group_read |
                                                   perms::group_exec | perms::others_read |
                                                   perms::others_exec);
  for (const char* part : {"images", "sfx", "levels"}) {
    std::filesystem::create_directories(folder_.Path() / part);
  }
  std::filesystem::current_path(folder_.Path());
}

TemporaryGameFolder::~TemporaryGameFolder() {
  // The folder itself goes when folder_ does, after this.
  std::error_code ignored;
  std::filesystem::current_path(previous_, ignored);
}

// Skips pieces off the grid, which have no node cell. Two pieces on one cell list it twice, which
// LevelFileBytes tolerates because it sets the same byte again.
std::vector<GridCell> NodesUnder(const std::vector<PieceRecord>& pieces) {
  std::vector<GridCell> nodes;
  for (const PieceRecord& piece : pieces) {
    if (piece.column >= 0 && piece.column < GridColumns && piece.row >= 0 && piece.row < GridRows) {
      nodes.push_back({piece.column, piece.row});
    }
  }
  return nodes;
}

std::vector<std::uint8_t> LevelFileBytes(const std::vector<GridCell>& nodes,
                                         const std::vector<PieceRecord>& pieces) {
  std::vector<std::uint8_t> bytes(150, 0);
  for (const GridCell& node : nodes) {
    // Cells are stored column by column, ten rows each: column 4, row 2 is byte 42. An index
    // outside the 150 cells throws.
    bytes.at(static_cast<std::size_t>(node.column * 10 + node.row)) = 1;
  }
  bytes.push_back(static_cast<std::uint8_t>(pieces.size()));
  for (const PieceRecord& piece : pieces) {
    // Each value keeps only its low byte, so a column of -1 is stored as 255.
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

// A file that cannot be opened reads as empty, just like a file of no bytes.
std::vector<std::uint8_t> ReadBytes(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

void WriteBmp(const std::filesystem::path& path, const Image& image) {
  Rgb8Image rgb;
  rgb.width = static_cast<int>(image.width);
  rgb.height = static_cast<int>(image.height);
  for (const std::uint32_t argb : image.pixels) {
    // Each cast keeps the low byte after the shift: 0xFF285A8C gives 0x28, 0x5A, 0x8C, and alpha
    // is dropped.
    rgb.rgb.push_back(static_cast<std::uint8_t>(argb >> 16));
    rgb.rgb.push_back(static_cast<std::uint8_t>(argb >> 8));
    rgb.rgb.push_back(static_cast<std::uint8_t>(argb));
  }
  WriteBmp(path.string(), rgb);
}

Image SolidImage(std::int64_t width, std::int64_t height, std::uint32_t argb) {
  Image image;
  image.width = width;
  image.height = height;
  image.pixels.assign(static_cast<std::size_t>(width * height), argb);
  return image;
}

std::vector<std::uint8_t> MakeWav(std::uint32_t sampleRate) {
  constexpr std::uint32_t SampleCount = 8;
  std::vector<std::uint8_t> bytes;
  const auto text = [&bytes](const char* letters) {
    for (; *letters; ++letters) {
      bytes.push_back(static_cast<std::uint8_t>(*letters));
    }
  };
  // Writes the low byte first, as WAV requires: 36 in four bytes is 36, 0, 0, 0.
  const auto number = [&bytes](std::uint32_t value, int size) {
    for (int index = 0; index < size; ++index) {
      bytes.push_back(static_cast<std::uint8_t>(value >> (8 * index)));
    }
  };
  text("RIFF");
  // The RIFF size leaves out its own first 8 bytes: 44 header bytes and 16 of samples make 60, so
  // 52 is stored.
  number(36 + SampleCount * 2, 4);
  text("WAVEfmt ");
  number(16, 4);
  number(1, 2);  // PCM
  number(1, 2);  // mono
  number(sampleRate, 4);
  number(sampleRate * 2, 4);
  number(2, 2);
  number(16, 2);
  text("data");
  number(SampleCount * 2, 4);
  bytes.resize(bytes.size() + SampleCount * 2, 0);
  return bytes;
}
