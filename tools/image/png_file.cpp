// png_file.cpp: writes RGBA pictures as PNG files: one zlib stream of unfiltered rows.
#include "tools/image/png_file.h"

#include <zlib.h>

#include "platform/system/atomic_file.h"

namespace {

void PutBe32(std::vector<std::uint8_t>& out, std::uint32_t value) {
  for (int shift = 24; shift >= 0; shift -= 8) {
    out.push_back(static_cast<std::uint8_t>(value >> shift));
  }
}

// A chunk is its length, its type, its data and a CRC over type and data.
void PutChunk(std::vector<std::uint8_t>& out, const char* type,
              const std::vector<std::uint8_t>& data) {
  PutBe32(out, static_cast<std::uint32_t>(data.size()));
  const std::size_t typeAt = out.size();
  out.insert(out.end(), type, type + 4);
  out.insert(out.end(), data.begin(), data.end());
  const uLong crc = crc32(0L, out.data() + typeAt, static_cast<uInt>(out.size() - typeAt));
  PutBe32(out, static_cast<std::uint32_t>(crc));
}

}  // namespace

bool WritePng(const std::string& path, const Rgba8Image& image) {
  const std::size_t rowBytes = static_cast<std::size_t>(image.width) * 4;
  if (image.width <= 0 || image.height <= 0 || image.rgba.size() != rowBytes * image.height) {
    return false;
  }
  // Every row starts with its filter type, 0 (none).
  std::vector<std::uint8_t> rows;
  rows.reserve((rowBytes + 1) * image.height);
  for (int y = 0; y < image.height; ++y) {
    rows.push_back(0);
    const auto row = image.rgba.begin() + static_cast<std::ptrdiff_t>(rowBytes * y);
    rows.insert(rows.end(), row, row + static_cast<std::ptrdiff_t>(rowBytes));
  }
  uLongf packedBytes = compressBound(static_cast<uLong>(rows.size()));
  std::vector<std::uint8_t> packed(packedBytes);
  if (compress2(packed.data(), &packedBytes, rows.data(), static_cast<uLong>(rows.size()),
                Z_BEST_COMPRESSION) != Z_OK) {
    return false;
  }
  packed.resize(packedBytes);

  std::vector<std::uint8_t> header;
  PutBe32(header, static_cast<std::uint32_t>(image.width));
  PutBe32(header, static_cast<std::uint32_t>(image.height));
  header.insert(header.end(),
                {8, 6, 0, 0, 0});  // 8 bits, RGBA, deflate, no filter set, no interlace
  std::vector<std::uint8_t> out = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
  PutChunk(out, "IHDR", header);
  PutChunk(out, "IDAT", packed);
  PutChunk(out, "IEND", {});
  return WriteFileAtomically(path, out).ok();
}
