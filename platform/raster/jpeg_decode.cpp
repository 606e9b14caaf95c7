// jpeg_decode.cpp: JPEG decoding through libjpeg, and reading picture files by their content.
#include <csetjmp>
#include <cstddef>
#include <cstdio>
#include <fstream>
#include <iterator>

// jpeglib.h needs the FILE and size_t declarations above it.
#include <jpeglib.h>

#include "platform/raster/decode.h"
#include "platform/raster/pixel.h"

namespace {

constexpr JDIMENSION SideLimit = 1 << 15;
constexpr std::uintmax_t FileSizeLimit = std::uintmax_t{1} << 28;

// libjpeg reports fatal errors through error_exit, which must not return: it jumps back to the
// decoder, which then gives up on the file.
struct ErrorJump {
  jpeg_error_mgr manager;
  std::jmp_buf jump;
};

void JumpOnError(j_common_ptr info) {
  std::longjmp(reinterpret_cast<ErrorJump*>(info->err)->jump, 1);
}

void IgnoreMessage(j_common_ptr) {}

// Decodes into `image` using `row` as scratch. Both live in the caller, so the jump back on an
// error skips no C++ destructor. False on any error.
bool DecodeInto(const std::vector<std::uint8_t>& bytes, Image& image, std::vector<JSAMPLE>& row) {
  jpeg_decompress_struct info;
  ErrorJump error;
  info.err = jpeg_std_error(&error.manager);
  error.manager.error_exit = JumpOnError;
  error.manager.output_message = IgnoreMessage;
  if (setjmp(error.jump) != 0) {
    jpeg_destroy_decompress(&info);
    return false;
  }
  jpeg_create_decompress(&info);
  jpeg_mem_src(&info, bytes.data(), static_cast<unsigned long>(bytes.size()));
  if (jpeg_read_header(&info, TRUE) != JPEG_HEADER_OK || info.image_width > SideLimit ||
      info.image_height > SideLimit) {
    jpeg_destroy_decompress(&info);
    return false;
  }
  info.out_color_space = JCS_RGB;
  jpeg_start_decompress(&info);
  image.width = info.output_width;
  image.height = info.output_height;
  image.pixels.assign(static_cast<std::size_t>(image.width * image.height), 0u);
  row.resize(static_cast<std::size_t>(info.output_width) * 3);
  while (info.output_scanline < info.output_height) {
    const auto y = static_cast<std::size_t>(info.output_scanline);
    JSAMPROW rows[1] = {row.data()};
    if (jpeg_read_scanlines(&info, rows, 1) != 1) {
      jpeg_destroy_decompress(&info);
      return false;
    }
    for (std::size_t x = 0; x < info.output_width; ++x) {
      const std::uint32_t pixel = OpaqueAlpha | (std::uint32_t{row[x * 3]} << 16) |
                                  (std::uint32_t{row[x * 3 + 1]} << 8) | row[x * 3 + 2];
      image.pixels[y * info.output_width + x] = KeyBlack(pixel);
    }
  }
  jpeg_finish_decompress(&info);
  jpeg_destroy_decompress(&info);
  // libjpeg only warns about truncated or damaged data and fills the gaps with grey; such a
  // picture is refused instead of shown half made up.
  return error.manager.num_warnings == 0;
}

std::optional<std::vector<std::uint8_t>> ReadWholeFile(const std::string& path) {
  std::ifstream file(path, std::ios::binary);
  if (!file) {
    return std::nullopt;
  }
  std::vector<std::uint8_t> bytes;
  char chunk[65536];
  while (file.read(chunk, sizeof chunk) || file.gcount() > 0) {
    bytes.insert(bytes.end(), chunk, chunk + file.gcount());
    if (bytes.size() > FileSizeLimit) {
      return std::nullopt;
    }
  }
  return bytes;
}

}  // namespace

std::optional<Image> DecodeJpeg(const std::vector<std::uint8_t>& bytes) {
  Image image;
  std::vector<JSAMPLE> row;
  if (bytes.empty() || !DecodeInto(bytes, image, row)) {
    return std::nullopt;
  }
  return image;
}

std::optional<Image> LoadImageFile(const std::string& path) {
  const std::optional<std::vector<std::uint8_t>> bytes = ReadWholeFile(path);
  if (!bytes || bytes->size() < 2) {
    return std::nullopt;
  }
  if ((*bytes)[0] == 'B' && (*bytes)[1] == 'M') {
    return DecodeBmp(*bytes);
  }
  if ((*bytes)[0] == 0xFF && (*bytes)[1] == 0xD8) {
    return DecodeJpeg(*bytes);
  }
  return std::nullopt;
}
