// crafted_pictures.cpp: builds the hand-made JPEG and BMP files, segment by segment.
#include "tools/picture_samples/crafted_pictures.h"

#include <cstddef>

namespace {

// Builds JPEG and BMP files in memory by appending bytes in file order. Each JPEG builder starts
// with JpegStart, adds a frame header, Huffman tables where the coding needs them and one or more
// scans, and closes with PutEnd. PutSegment computes the length of each marker segment from its
// finished body. JPEG numbers go high byte first, BMP numbers low byte first.
void PutBigEndian16(PictureBytes& bytes, int value) {
  bytes.push_back(static_cast<std::uint8_t>(value >> 8));
  bytes.push_back(static_cast<std::uint8_t>(value));
}

// Writes the low `size` bytes, lowest first: 62 in 4 bytes becomes 3E 00 00 00. A size above 4
// would shift past the 32-bit value.
void PutLittleEndian(PictureBytes& bytes, std::uint32_t value, int size) {
  for (int index = 0; index < size; ++index) {
    bytes.push_back(static_cast<std::uint8_t>(value >> (8 * index)));
  }
}

// A marker segment: marker, length (counting itself), body.
void PutSegment(PictureBytes& bytes, std::uint8_t marker, const PictureBytes& body) {
  bytes.push_back(0xFF);
  bytes.push_back(marker);
  // The length field counts its own two bytes but not the marker, so a 65-byte body is stored as
  // 67.
  PutBigEndian16(bytes, static_cast<int>(body.size()) + 2);
  bytes.insert(bytes.end(), body.begin(), body.end());
}

// Start of image and quantisation table 0, all ones.
PictureBytes JpegStart() {
  PictureBytes bytes = {0xFF, 0xD8};
  PictureBytes table = {0x00};
  // The leading 0 selects 8-bit entries and table 0; resizing to 65 adds its 64 entries.
  table.resize(65, 1);
  PutSegment(bytes, 0xDB, table);
  return bytes;
}

// A frame header (SOF0 baseline, SOF2 progressive, SOF9 arithmetic); every component unsampled.
void PutFrame(PictureBytes& bytes, std::uint8_t marker, int width, int height, int components) {
  PictureBytes body = {8};
  // A frame header stores height before width.
  PutBigEndian16(body, height);
  PutBigEndian16(body, width);
  body.push_back(static_cast<std::uint8_t>(components));
  for (int component = 1; component <= components; ++component) {
    body.insert(body.end(), {static_cast<std::uint8_t>(component), 0x11, 0x00});
  }
  PutSegment(bytes, marker, body);
}

// Huffman tables DC 0 and AC 0, each with symbol 0 as its only code (one bit, 0).
void PutHuffmanTables(PictureBytes& bytes) {
  for (const std::uint8_t tableClass : {0x00, 0x10}) {
    PictureBytes body = {tableClass, 1};
    // One class byte and 16 code counts, one for each code length from 1 to 16 bits, make 17
    // bytes; only the 1-bit count is not zero.
    body.resize(17, 0);
    body.push_back(0x00);
    PutSegment(bytes, 0xC4, body);
  }
}

// A scan over the first `components` components, spectral band start..end, then its data.
void PutScan(PictureBytes& bytes, int components, int start, int end, int dataBytes) {
  PictureBytes body = {static_cast<std::uint8_t>(components)};
  for (int component = 1; component <= components; ++component) {
    body.insert(body.end(), {static_cast<std::uint8_t>(component), 0x00});
  }
  body.insert(body.end(), {static_cast<std::uint8_t>(start), static_cast<std::uint8_t>(end), 0});
  PutSegment(bytes, 0xDA, body);
  // The data follows the segment and is not in its length. Zero bytes need no stuffing, which only
  // 0xFF would.
  bytes.resize(bytes.size() + static_cast<std::size_t>(dataBytes), 0);
}

void PutEnd(PictureBytes& bytes) {
  bytes.insert(bytes.end(), {0xFF, 0xD9});
}

}  // namespace

// A block takes one DC bit (no difference) and one AC bit (end of block), so 100 data bytes cover
// 400 blocks, however many the header claims.
PictureBytes BaselineJpeg(int width, int height, int dataBytes) {
  PictureBytes bytes = JpegStart();
  PutFrame(bytes, 0xC0, width, height, 1);
  PutHuffmanTables(bytes);
  PutScan(bytes, 1, 0, 63, dataBytes);
  PutEnd(bytes);
  return bytes;
}

PictureBytes ProgressiveJpeg(int width, int height, int components, int acScans, int dataBytes) {
  PictureBytes bytes = JpegStart();
  PutFrame(bytes, 0xC2, width, height, components);
  PutHuffmanTables(bytes);
  // A progressive scan cannot mix DC and AC coefficients, so band 0 goes alone and first.
  PutScan(bytes, components, 0, 0, dataBytes);
  for (int band = 1; band <= acScans; ++band) {
    // An AC scan may hold only one component. Bands end at 63, so acScans must not exceed that.
    PutScan(bytes, 1, band, band, dataBytes);
  }
  PutEnd(bytes);
  return bytes;
}

PictureBytes ArithmeticJpeg(int width, int height, int dataBytes) {
  PictureBytes bytes = JpegStart();
  PutFrame(bytes, 0xC9, width, height, 1);
  // No Huffman tables precede this scan, because arithmetic coding does not use them.
  PutScan(bytes, 1, 0, 63, dataBytes);
  PutEnd(bytes);
  return bytes;
}

PictureBytes OneBitBmp(int width, int height) {
  // Rows are padded to whole 4-byte units: width 32 gives 4 bytes, width 33 gives 8.
  const std::uint32_t stride = (static_cast<std::uint32_t>(width) + 31) / 32 * 4;
  const std::uint32_t dataSize = stride * static_cast<std::uint32_t>(height);
  // File header, info header and two 4-byte palette entries: the pixels start at byte 62.
  const std::uint32_t dataOffset = 14 + 40 + 8;
  PictureBytes bytes = {'B', 'M'};
  PutLittleEndian(bytes, dataOffset + dataSize, 4);
  PutLittleEndian(bytes, 0, 4);
  PutLittleEndian(bytes, dataOffset, 4);
  PutLittleEndian(bytes, 40, 4);
  PutLittleEndian(bytes, static_cast<std::uint32_t>(width), 4);
  PutLittleEndian(bytes, static_cast<std::uint32_t>(height), 4);
  PutLittleEndian(bytes, 1, 2);
  PutLittleEndian(bytes, 1, 2);
  PutLittleEndian(bytes, 0, 4);
  PutLittleEndian(bytes, dataSize, 4);
  PutLittleEndian(bytes, 0, 4);
  PutLittleEndian(bytes, 0, 4);
  PutLittleEndian(bytes, 2, 4);
  PutLittleEndian(bytes, 0, 4);
  PutLittleEndian(bytes, 0xFFFFFF, 4);  // palette: white, black
  PutLittleEndian(bytes, 0, 4);
  bytes.resize(bytes.size() + dataSize, 0);
  return bytes;
}
