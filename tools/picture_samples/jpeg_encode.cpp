// jpeg_encode.cpp: encodes samples into JPEG bytes in memory with libjpeg.
#include "tools/picture_samples/jpeg_encode.h"

#include <cstddef>
#include <cstdio>
#include <cstdlib>

#include <jpeglib.h>

// Compresses the samples row by row into a buffer that libjpeg allocates, then returns a copy. The
// samples must hold width * height * components bytes with no row padding.
std::vector<std::uint8_t> EncodeJpeg(int width, int height, int components,
                                     const std::vector<std::uint8_t>& samples, int quality) {
  jpeg_compress_struct info;
  jpeg_error_mgr errors;
  info.err = jpeg_std_error(&errors);
  jpeg_create_compress(&info);
  unsigned char* buffer = nullptr;
  unsigned long size = 0;
  jpeg_mem_dest(&info, &buffer, &size);
  info.image_width = static_cast<JDIMENSION>(width);
  info.image_height = static_cast<JDIMENSION>(height);
  info.input_components = components;
  info.in_color_space = components == 1 ? JCS_GRAYSCALE : JCS_RGB;
  // The defaults depend on the input colour space, so that must be set first.
  jpeg_set_defaults(&info);
  jpeg_set_quality(&info, quality, TRUE);
  jpeg_start_compress(&info, TRUE);
  while (info.next_scanline < info.image_height) {
    // libjpeg's row type is not const, though compression only reads the samples.
    JSAMPROW row = const_cast<JSAMPROW>(samples.data()) +
                   static_cast<std::size_t>(info.next_scanline) * width * components;
    jpeg_write_scanlines(&info, &row, 1);
  }
  jpeg_finish_compress(&info);
  jpeg_destroy_compress(&info);
  // Destroying the compressor leaves the output buffer to the caller, so it is copied before being
  // freed.
  std::vector<std::uint8_t> bytes(buffer, buffer + size);
  std::free(buffer);
  return bytes;
}
