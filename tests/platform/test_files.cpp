// test_files.cpp: small picture files written by the platform tests.
#include "test_files.h"

namespace {

// Builds an uncompressed 24-bit BMP in memory by appending to one byte vector, so the order of the
// calls is the file's layout. Numbers go in lowest byte first and may take at most 4 bytes.
void PutLittleEndian(std::vector<std::uint8_t>& bytes, std::uint32_t value, int size) {
  for (int index = 0; index < size; ++index) {
    bytes.push_back(static_cast<std::uint8_t>(value >> (8 * index)));
  }
}

void PutText(std::vector<std::uint8_t>& bytes, const char* text) {
  for (; *text; ++text) {
    bytes.push_back(static_cast<std::uint8_t>(*text));
  }
}

}  // namespace

std::vector<std::uint8_t> MakeBmp24(int width, int height, const std::vector<Rgb>& pixels) {
  // Each row is padded to a multiple of 4 bytes: a width of 2 needs 6 bytes and gets (6 + 3) / 4 *
  // 4 = 8.
  const int stride = (width * 3 + 3) / 4 * 4;
  std::vector<std::uint8_t> bytes;
  PutText(bytes, "BM");
  PutLittleEndian(bytes, static_cast<std::uint32_t>(54 + stride * height), 4);
  PutLittleEndian(bytes, 0, 4);
  PutLittleEndian(bytes, 54, 4);  // pixel data offset
  PutLittleEndian(bytes, 40, 4);  // info header size
  PutLittleEndian(bytes, static_cast<std::uint32_t>(width), 4);
  PutLittleEndian(bytes, static_cast<std::uint32_t>(height), 4);
  PutLittleEndian(bytes, 1, 2);   // planes
  PutLittleEndian(bytes, 24, 2);  // bits per pixel
  PutLittleEndian(bytes, 0, 4);   // no compression
  PutLittleEndian(bytes, static_cast<std::uint32_t>(stride * height), 4);
  // These 16 bytes complete the 54 that the pixel data offset promises.
  for (int index = 0; index < 4; ++index) {
    PutLittleEndian(bytes, 0, 4);  // resolution and palette fields
  }
  // A positive height means the bottom row is stored first, so the rows, given from the top, are
  // written in reverse.
  for (int row = height - 1; row >= 0; --row) {
    for (int x = 0; x < width; ++x) {
      const Rgb& pixel = pixels[static_cast<std::size_t>(row * width + x)];
      bytes.insert(bytes.end(), {pixel.blue, pixel.green, pixel.red});
    }
    bytes.resize(bytes.size() + static_cast<std::size_t>(stride - width * 3), 0);
  }
  return bytes;
}
