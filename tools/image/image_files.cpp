// image_files.cpp: writes and reads the picture formats the game loads (24-bit BMP, JPEG) and PPM.
#include <cstddef>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <memory>

// jpeglib.h needs size_t and FILE declared before it.
#include <jpeglib.h>

#include "platform/system/atomic_file.h"
#include "tools/image/canvas.h"

namespace {

// Converts between Rgb8Image, whose rows run top first in red, green, blue order, and the bytes of
// BMP, JPEG and PPM files. The writers build the whole file in memory and hand it to
// WriteFileAtomically, whose outcome they return. BMP fields and pixels are packed and unpacked by
// hand, while libjpeg does the JPEG work one row at a time.
void PutLe(std::vector<std::uint8_t>& out, std::uint32_t value, int bytes) {
  for (int i = 0; i < bytes; ++i) {
    out.push_back(static_cast<std::uint8_t>(value >> (8 * i)));
  }
}

// Starts at the highest byte and shifts down, so bytes 36 00 (hex) give 54. There is no bounds
// check: the caller must know that `at + bytes` lies within `in`.
std::uint32_t GetLe(const std::vector<std::uint8_t>& in, std::size_t at, int bytes) {
  std::uint32_t value = 0;
  for (int i = bytes - 1; i >= 0; --i) {
    value = (value << 8) | in[at + i];
  }
  return value;
}

}  // namespace

bool WriteBmp(const std::string& path, const Rgb8Image& image) {
  // BMP rows are padded to a multiple of 4 bytes: a width of 5 needs 15 bytes and takes 16.
  const std::uint32_t rowBytes = (image.width * 3 + 3) / 4 * 4;
  const std::uint32_t dataBytes = rowBytes * image.height;
  std::vector<std::uint8_t> out;
  out.push_back('B');
  out.push_back('M');
  // Pixels start at byte 54, after a 14-byte file header and the 40-byte info header.
  PutLe(out, 54 + dataBytes, 4);
  PutLe(out, 0, 4);
  PutLe(out, 54, 4);
  PutLe(out, 40, 4);  // BITMAPINFOHEADER
  PutLe(out, image.width, 4);
  PutLe(out, image.height, 4);  // positive: rows stored bottom-up
  PutLe(out, 1, 2);
  PutLe(out, 24, 2);
  PutLe(out, 0, 4);
  PutLe(out, dataBytes, 4);
  PutLe(out, 2835, 4);
  PutLe(out, 2835, 4);
  PutLe(out, 0, 4);
  PutLe(out, 0, 4);
  for (int y = image.height - 1; y >= 0; --y) {
    for (int x = 0; x < image.width; ++x) {
      const std::uint8_t* p = &image.rgb[(static_cast<std::size_t>(y) * image.width + x) * 3];
      // BMP stores blue first, so the channels are swapped here and swapped back in ReadBmp.
      out.push_back(p[2]);
      out.push_back(p[1]);
      out.push_back(p[0]);
    }
    for (std::uint32_t pad = image.width * 3; pad < rowBytes; ++pad) {
      out.push_back(0);
    }
  }
  return WriteFileAtomically(path, out).ok();
}

// Reads the uncompressed 24-bit BMP files that WriteBmp makes (bottom-up or top-down rows).
bool ReadBmp(const std::string& path, Rgb8Image& image) {
  std::ifstream file(path, std::ios::binary);
  std::vector<std::uint8_t> in((std::istreambuf_iterator<char>(file)), {});
  // The size test must come first, since it guards the fixed header offsets read after it. A file
  // that cannot be opened leaves `in` empty and fails here too.
  if (in.size() < 54 || in[0] != 'B' || in[1] != 'M' || GetLe(in, 28, 2) != 24 ||
      GetLe(in, 30, 4) != 0) {
    return false;
  }
  const std::uint32_t offset = GetLe(in, 10, 4);
  const auto width = static_cast<std::int32_t>(GetLe(in, 18, 4));
  const auto rawHeight = static_cast<std::int32_t>(GetLe(in, 22, 4));
  // A negative height marks rows stored top-down.
  const bool bottomUp = rawHeight > 0;
  const std::int32_t height = bottomUp ? rawHeight : -rawHeight;
  if (width <= 0 || height <= 0 || width > 16384 || height > 16384) {
    return false;
  }
  const std::size_t rowBytes = (static_cast<std::size_t>(width) * 3 + 3) / 4 * 4;
  // The pixel loop indexes `in` unchecked, so the full padded rows must be present. `image` is
  // assigned only after this, and a rejected file leaves the caller's picture untouched.
  if (in.size() < offset + rowBytes * height) {
    return false;
  }
  image = Rgb8Image{width, height,
                    std::vector<std::uint8_t>(static_cast<std::size_t>(width) * height * 3)};
  for (int y = 0; y < height; ++y) {
    // With 3 bottom-up rows, picture row 0 comes from stored row 2.
    const std::size_t row = offset + rowBytes * (bottomUp ? height - 1 - y : y);
    for (int x = 0; x < width; ++x) {
      std::uint8_t* p = &image.rgb[(static_cast<std::size_t>(y) * width + x) * 3];
      p[0] = in[row + x * 3 + 2];
      p[1] = in[row + x * 3 + 1];
      p[2] = in[row + x * 3 + 0];
    }
  }
  return true;
}

bool WriteJpeg(const std::string& path, const Rgb8Image& image, int quality) {
  // Compressed in memory, then written whole: the same bytes a stream to the file would get.
  unsigned char* compressed = nullptr;
  unsigned long compressedBytes = 0;
  jpeg_compress_struct info{};
  jpeg_error_mgr errors{};
  info.err = jpeg_std_error(&errors);
  jpeg_create_compress(&info);
  // libjpeg allocates the buffer and may replace it as it grows; the pointer and size are final
  // only after jpeg_finish_compress.
  jpeg_mem_dest(&info, &compressed, &compressedBytes);
  info.image_width = static_cast<JDIMENSION>(image.width);
  info.image_height = static_cast<JDIMENSION>(image.height);
  info.input_components = 3;
  info.in_color_space = JCS_RGB;
  // The defaults depend on in_color_space, so that is set first. They also reset the quality
  // tables and coding options, so those are set afterwards.
  jpeg_set_defaults(&info);
  jpeg_set_quality(&info, quality, TRUE);
  info.optimize_coding = TRUE;
  jpeg_start_compress(&info, TRUE);
  while (info.next_scanline < info.image_height) {
    // The API takes non-const rows but only reads them when compressing.
    auto* row = const_cast<JSAMPLE*>(
        &image.rgb[static_cast<std::size_t>(info.next_scanline) * image.width * 3]);
    jpeg_write_scanlines(&info, &row, 1);
  }
  jpeg_finish_compress(&info);
  jpeg_destroy_compress(&info);
  // The buffer came from malloc and survives jpeg_destroy_compress, so it is freed here, once the
  // write below has finished.
  const std::unique_ptr<unsigned char, decltype(&std::free)> owned(compressed, &std::free);
  return WriteFileAtomically(path, std::span<const std::uint8_t>(compressed, compressedBytes)).ok();
}

bool WritePpm(const std::string& path, const Rgb8Image& image) {
  std::string bytes =
      "P6\n" + std::to_string(image.width) + ' ' + std::to_string(image.height) + "\n255\n";
  // PPM uses the same row and channel order as Rgb8Image, without padding, so the bytes go in
  // unchanged.
  bytes.append(reinterpret_cast<const char*>(image.rgb.data()), image.rgb.size());
  return WriteFileAtomically(path, bytes).ok();
}

bool ReadJpeg(const std::string& path, Rgb8Image& image) {
  std::FILE* file = std::fopen(path.c_str(), "rb");
  if (file == nullptr) {
    return false;
  }
  jpeg_decompress_struct info{};
  jpeg_error_mgr errors{};
  info.err = jpeg_std_error(&errors);
  jpeg_create_decompress(&info);
  jpeg_stdio_src(&info, file);
  jpeg_read_header(&info, TRUE);
  // Must follow jpeg_read_header, which picks a default output space, and precede
  // jpeg_start_decompress, which fixes the output size used below.
  info.out_color_space = JCS_RGB;
  jpeg_start_decompress(&info);
  image = Rgb8Image{static_cast<int>(info.output_width), static_cast<int>(info.output_height), {}};
  image.rgb.resize(static_cast<std::size_t>(image.width) * image.height * 3);
  while (info.output_scanline < info.output_height) {
    JSAMPLE* row = &image.rgb[static_cast<std::size_t>(info.output_scanline) * image.width * 3];
    // Each call advances output_scanline, which moves the loop on and selects the next row.
    jpeg_read_scanlines(&info, &row, 1);
  }
  jpeg_finish_decompress(&info);
  jpeg_destroy_decompress(&info);
  std::fclose(file);
  return true;
}
