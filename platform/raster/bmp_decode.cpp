// bmp_decode.cpp: a bounds-checked decoder for uncompressed BMP files.
#include <bit>
#include <cstddef>
#include <utility>

#include "platform/raster/decode.h"
#include "platform/raster/pixel.h"

namespace {

// Turns the bytes of a BMP file into an Image, or gives the problem that stopped it. DecodeBmp
// first has ReadLayout check the headers, palette, masks and pixel extent and gather them in a
// BmpLayout. Only then does it size the image and call ReadPixel for each pixel, which goes by
// that layout without checking the file's bounds again. Each pixel passes through KeyBlack before
// it is stored, top row first.
constexpr std::uint32_t CompressionNone = 0;
constexpr std::uint32_t CompressionBitFields = 3;

struct Reader {
  const std::vector<std::uint8_t>& bytes;

  // Subtracting from the size, after testing the offset, keeps a huge count from wrapping round as
  // offset + count could.
  bool Has(std::size_t offset, std::size_t count) const {
    return offset <= bytes.size() && count <= bytes.size() - offset;
  }
  // Little-endian and unchecked: the caller must have covered the bytes with Has.
  std::uint32_t U16(std::size_t offset) const {
    return bytes[offset] | (std::uint32_t{bytes[offset + 1]} << 8);
  }
  std::uint32_t U32(std::size_t offset) const { return U16(offset) | (U16(offset + 2) << 16); }
};

struct BmpLayout {
  std::int64_t width = 0;
  std::int64_t height = 0;  // always positive; topDown says the row order
  bool topDown = false;
  std::uint32_t bitCount = 0;
  std::uint32_t compression = 0;
  std::size_t dataOffset = 0;
  std::size_t stride = 0;
  std::vector<std::uint32_t> palette;                    // opaque 0xFFRRGGBB entries
  std::uint32_t masks[3] = {0xFF0000u, 0xFF00u, 0xFFu};  // red, green, blue of 32-bit pixels
};

bool ReadPalette(const Reader& reader, std::size_t infoSize, std::uint32_t colorsUsed,
                 BmpLayout& layout) {
  const std::uint32_t maximum = 1u << layout.bitCount;
  // A count of 0 in the header means a full palette, such as 16 entries at 4 bits.
  const std::uint32_t count = colorsUsed == 0 ? maximum : colorsUsed;
  const std::size_t start = 14 + infoSize;
  if (count > maximum || !reader.Has(start, std::size_t{count} * 4)) {
    return false;
  }
  for (std::uint32_t entry = 0; entry < count; ++entry) {
    // Entries are stored blue, green, red and a fourth byte, so the little-endian read already
    // gives 0xRRGGBB; the fourth byte is replaced by full alpha.
    layout.palette.push_back(OpaqueAlpha | (reader.U32(start + entry * 4) & 0xFFFFFFu));
  }
  return true;
}

struct LayoutResult {
  BmpLayout layout;
  PictureProblem problem = PictureProblem::None;
};

// Every field that decides an allocation or a read is checked here, before any pixel is touched.
LayoutResult ReadLayout(const Reader& reader) {
  if (!reader.Has(0, 2) || reader.bytes[0] != 'B' || reader.bytes[1] != 'M') {
    return {{}, PictureProblem::NotPicture};
  }
  if (!reader.Has(0, 54)) {
    return {{}, PictureProblem::Corrupt};
  }
  BmpLayout layout;
  const std::size_t infoSize = reader.U32(14);
  layout.dataOffset = reader.U32(10);
  layout.width = static_cast<std::int32_t>(reader.U32(18));
  // Widened to 64 bits before the sign is dropped, since the lowest 32-bit value has no positive
  // counterpart in 32 bits.
  const std::int64_t rawHeight = static_cast<std::int32_t>(reader.U32(22));
  layout.topDown = rawHeight < 0;
  layout.height = rawHeight < 0 ? -rawHeight : rawHeight;
  layout.bitCount = reader.U16(28);
  layout.compression = reader.U32(30);
  if (infoSize < 40 || layout.width <= 0 || layout.height <= 0) {
    return {{}, PictureProblem::Corrupt};
  }
  if (layout.width * layout.height > PictureAreaLimit) {
    return {{}, PictureProblem::TooLarge};
  }
  const bool paletted = layout.bitCount == 1 || layout.bitCount == 4 || layout.bitCount == 8;
  const bool plain = layout.compression == CompressionNone &&
                     (paletted || layout.bitCount == 24 || layout.bitCount == 32);
  const bool masked = layout.compression == CompressionBitFields && layout.bitCount == 32;
  if (!plain && !masked) {
    return {{}, PictureProblem::Unsupported};
  }
  if (masked) {
    // The masks follow the first 40 bytes of the info header: 14 + 40 = 54.
    if (!reader.Has(54, 12)) {
      return {{}, PictureProblem::Corrupt};
    }
    for (int channel = 0; channel < 3; ++channel) {
      layout.masks[channel] = reader.U32(54 + 4 * static_cast<std::size_t>(channel));
    }
  }
  if (paletted && !ReadPalette(reader, infoSize, reader.U32(46), layout)) {
    return {{}, PictureProblem::Corrupt};
  }
  // Rows are padded to whole four-byte units: 5 pixels of 24 bits are 120 bits, (120 + 31) / 32 =
  // 4 units, so 16 bytes.
  layout.stride = static_cast<std::size_t>((layout.width * layout.bitCount + 31) / 32 * 4);
  // Covers every stored row with its padding, which is what lets ReadPixel index the bytes
  // directly.
  if (!reader.Has(layout.dataOffset, layout.stride * static_cast<std::size_t>(layout.height))) {
    return {{}, PictureProblem::Corrupt};
  }
  return {layout, PictureProblem::None};
}

// One channel of a masked pixel, scaled to 0..255.
std::uint32_t MaskedChannel(std::uint32_t pixel, std::uint32_t mask) {
  // An empty mask would make the shift 32 bits wide and the divisor zero.
  if (mask == 0) {
    return 0;
  }
  const std::uint32_t value = (pixel & mask) >> std::countr_zero(mask);
  const std::uint32_t maximum = mask >> std::countr_zero(mask);
  // Mask 0x7C00 has a maximum of 31, so a value of 16 gives 16 * 255 / 31 = 131. The product is
  // 64-bit because a wide mask would overflow 32.
  return static_cast<std::uint32_t>(std::uint64_t{value} * 255 / maximum);
}

std::uint32_t ReadPixel(const Reader& reader, const BmpLayout& layout, std::size_t rowStart,
                        std::int64_t x) {
  const auto column = static_cast<std::size_t>(x);
  switch (layout.bitCount) {
    case 24: {
      const std::size_t at = rowStart + column * 3;
      // Stored blue, green, red: U16 supplies green and blue in place, and the third byte is red.
      return OpaqueAlpha | (std::uint32_t{reader.bytes[at + 2]} << 16) | reader.U16(at);
    }
    case 32: {
      const std::uint32_t raw = reader.U32(rowStart + column * 4);
      return OpaqueAlpha | (MaskedChannel(raw, layout.masks[0]) << 16) |
             (MaskedChannel(raw, layout.masks[1]) << 8) | MaskedChannel(raw, layout.masks[2]);
    }
    default: {  // 1, 4 or 8 bits per palette index, most significant bits first
      const std::size_t bitOffset = column * layout.bitCount;
      const std::uint32_t byte = reader.bytes[rowStart + bitOffset / 8];
      // At 4 bits, column 2 starts at bit 8 and shifts byte 1 by 4 for its high half; column 3
      // starts at bit 12 and shifts by 0 for the low half.
      const std::uint32_t shift = 8 - layout.bitCount - static_cast<std::uint32_t>(bitOffset % 8);
      const std::uint32_t index = (byte >> shift) & ((1u << layout.bitCount) - 1);
      // An index past the palette is corrupt data; it reads as black instead of out of bounds.
      return index < layout.palette.size() ? layout.palette[index] : OpaqueAlpha;
    }
  }
}

}  // namespace

DecodedPicture DecodeBmp(const std::vector<std::uint8_t>& bytes) {
  const Reader reader{bytes};
  const LayoutResult read = ReadLayout(reader);
  if (read.problem != PictureProblem::None) {
    return {std::nullopt, read.problem};
  }
  const BmpLayout* layout = &read.layout;
  Image image;
  image.width = layout->width;
  image.height = layout->height;
  image.pixels.resize(static_cast<std::size_t>(image.width * image.height));
  for (std::int64_t y = 0; y < image.height; ++y) {
    // Bottom-up files store the last row first: with height 3, y = 0 reads stored row 2.
    const std::int64_t storedRow = layout->topDown ? y : image.height - 1 - y;
    const std::size_t rowStart =
        layout->dataOffset + static_cast<std::size_t>(storedRow) * layout->stride;
    for (std::int64_t x = 0; x < image.width; ++x) {
      image.pixels[static_cast<std::size_t>(y * image.width + x)] =
          KeyBlack(ReadPixel(reader, *layout, rowStart, x));
    }
  }
  return {std::move(image), PictureProblem::None};
}
