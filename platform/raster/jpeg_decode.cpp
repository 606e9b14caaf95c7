// jpeg_decode.cpp: JPEG decoding through libjpeg, refusing oversized, damaged and costly files.
#include <algorithm>
#include <bit>
#include <csetjmp>
#include <cstddef>
#include <cstdio>
#include <utility>

// jpeglib.h needs the FILE and size_t declarations above it.
#include <jpeglib.h>
// After jpeglib.h: the error codes of libjpeg's messages.
#include <jerror.h>

#include "platform/raster/decode.h"
#include "platform/raster/huge_pages.h"
#include "platform/raster/jpeg_scan_data.h"
#include "platform/raster/pixel.h"

namespace {

// libjpeg reports fatal errors through error_exit, which must not return: it jumps back to the
// decoder, which then gives up on the file. The error manager comes first, so libjpeg's pointer to
// it is also a pointer to the whole session.
struct DecodeSession {
  jpeg_error_mgr manager;
  jpeg_progress_mgr progress;
  std::jmp_buf jump;
  PictureProblem problem = PictureProblem::Corrupt;
};

DecodeSession& SessionOf(j_common_ptr info) {
  return *reinterpret_cast<DecodeSession*>(info->err);
}

[[noreturn]] void GiveUp(j_common_ptr info, PictureProblem problem) {
  SessionOf(info).problem = problem;
  std::longjmp(SessionOf(info).jump, 1);
}

// Running out of the memory allowed (or needing the temporary files libjpeg would spill to, which
// this build does not have) is a picture too costly to decode, not a damaged one.
[[noreturn]] void JumpOnError(j_common_ptr info) {
  const int code = info->err->msg_code;
  const bool memory = code == JERR_OUT_OF_MEMORY || code == JERR_NO_BACKING_STORE;
  GiveUp(info, memory ? PictureProblem::NeedsTooMuchMemory : PictureProblem::Corrupt);
}

// A warning (level -1) means damaged data that libjpeg would paper over with made-up pixels, and it
// would go on decoding every row of a picture whose data ran out long ago. The first one ends the
// decoding. Trace messages (level 0 and up) are ignored.
void StopOnWarning(j_common_ptr info, int messageLevel) {
  if (messageLevel < 0) {
    GiveUp(info, PictureProblem::Corrupt);
  }
}

// libjpeg calls this as it reads, at least once per row of blocks, with the scan it has reached.
void StopAfterScanLimit(j_common_ptr info) {
  const auto* decompress = reinterpret_cast<j_decompress_ptr>(info);
  if (decompress->input_scan_number > JpegScanLimit) {
    GiveUp(info, PictureProblem::Unsupported);
  }
}

// What the header says, judged before anything is allocated for the picture.
PictureProblem JudgeHeader(const jpeg_decompress_struct& info) {
  if (std::int64_t{info.image_width} * info.image_height > PictureAreaLimit) {
    return PictureProblem::TooLarge;
  }
  // Arithmetic coding squeezes a near-empty picture of millions of pixels into a hundred bytes; no
  // common encoder writes it.
  if (info.arith_code || (info.num_components != 1 && info.num_components != 3)) {
    return PictureProblem::Unsupported;
  }
  return PictureProblem::None;
}

// Walks the file's markers as the decoder will meet them: a segment is skipped by its length, and
// the coded data of a scan up to the next marker (0xFF followed by anything but a stuffed 0x00, a
// restart marker or a fill byte). True when an end-of-image marker is reached before the bytes run
// out. A file cut short lacks it, and the decoder would refuse it only on reaching the cut, after
// decoding every row before it.
bool ReachesEndOfImage(const std::vector<std::uint8_t>& bytes) {
  constexpr std::uint8_t MarkerPrefix = 0xFF;
  constexpr std::uint8_t StartOfImage = 0xD8;
  constexpr std::uint8_t EndOfImage = 0xD9;
  std::size_t at = 0;
  while (at + 1 < bytes.size()) {
    const std::uint8_t code = bytes[at + 1];
    if (bytes[at] != MarkerPrefix || code == MarkerPrefix) {
      ++at;  // coded data, or a fill byte before a marker
      continue;
    }
    if (code == EndOfImage) {
      return true;
    }
    const bool standsAlone =
        code == 0x00 || code == 0x01 || code == StartOfImage || (code >= 0xD0 && code <= 0xD7);
    if (standsAlone || at + 3 >= bytes.size()) {
      at += 2;
      continue;
    }
    // The length counts its own two bytes but not the marker's.
    at += 2 + (std::size_t{bytes[at + 2]} << 8 | bytes[at + 3]);
  }
  return false;
}

// Rows are decoded straight into the image's 0xAARRGGBB words: in memory, on a little-endian
// machine, those are the bytes blue, green, red, alpha, which libjpeg writes itself (alpha 0xFF).
constexpr J_COLOR_SPACE PixelByteOrder =
    std::endian::native == std::endian::little ? JCS_EXT_BGRX : JCS_EXT_XRGB;

// Room for one more row at the end of the image, for libjpeg to decode into.
std::uint32_t* AppendRow(Image& image, std::size_t width) {
  const std::size_t start = image.pixels.size();
  image.pixels.resize(start + width);
  return image.pixels.data() + start;
}

void KeyBlackRow(std::uint32_t* row, std::size_t width) {
  for (std::size_t x = 0; x < width; ++x) {
    row[x] = KeyBlack(row[x]);
  }
}

// Where the decoded rows go: appended to an image of the picture's own size, or drawn opaque onto
// a target at an offset, each row decoded in place where it fits whole and through `spareRow`
// where the target clips it.
struct RowSink {
  Image* image = nullptr;
  PixelView target;
  std::int64_t x = 0;
  std::int64_t y = 0;
  std::vector<std::uint32_t>* spareRow = nullptr;
};

// The decoder's own working memory (row buffers, and a progressive picture's coefficients, 2 bytes
// for each of its samples) may take what the picture's pixels leave of PictureMemoryLimit, plus a
// little for the row buffers of the largest picture. libjpeg refuses to start decoding a picture
// that needs more, before it allocates it.
constexpr std::int64_t DecoderRowBufferAllowance = std::int64_t{16} << 20;

std::int64_t DecoderMemoryLimit(const jpeg_decompress_struct& info) {
  const std::int64_t pixelBytes = std::int64_t{info.image_width} * info.image_height * 4;
  return PictureMemoryLimit - pixelBytes + DecoderRowBufferAllowance;
}

// Reads the header and judges it; None when the caller may start decompressing.
PictureProblem ReadHeader(jpeg_decompress_struct& info, const std::vector<std::uint8_t>& bytes) {
  jpeg_mem_src(&info, bytes.data(), static_cast<unsigned long>(bytes.size()));
  jpeg_read_header(&info, TRUE);
  const PictureProblem problem = JudgeHeader(info);
  if (problem == PictureProblem::None) {
    info.mem->max_memory_to_use = static_cast<long>(DecoderMemoryLimit(info));
  }
  return problem;
}

// The memory the next row decodes into.
std::uint32_t* NextRow(RowSink& sink, const jpeg_decompress_struct& info) {
  const std::size_t width = info.output_width;
  if (sink.image) {
    return AppendRow(*sink.image, width);
  }
  const PixelView& target = sink.target;
  const std::int64_t row = sink.y + info.output_scanline;
  const bool fits = !target.Empty() && row >= 0 && row < target.height && sink.x >= 0 &&
                    sink.x + static_cast<std::int64_t>(width) <= target.width;
  if (fits) {
    return target.Row(row) + sink.x;
  }
  sink.spareRow->resize(width);
  return sink.spareRow->data();
}

// Finishes a decoded row: keys black in an image of its own; copies the visible part of a clipped
// row onto the target. libjpeg writes alpha 255 everywhere, which is what an opaque draw leaves,
// black included.
void FinishRow(RowSink& sink, std::uint32_t* row, std::int64_t rowIndex, std::size_t width) {
  if (sink.image) {
    KeyBlackRow(row, width);
    return;
  }
  const PixelView& target = sink.target;
  const std::int64_t targetRow = sink.y + rowIndex;
  if (row != sink.spareRow->data() || target.Empty() || targetRow < 0 ||
      targetRow >= target.height) {
    return;
  }
  const std::int64_t left = std::max<std::int64_t>(sink.x, 0);
  const std::int64_t right =
      std::min<std::int64_t>(sink.x + static_cast<std::int64_t>(width), target.width);
  if (left < right) {
    std::copy(row + (left - sink.x), row + (right - sink.x), target.Row(targetRow) + left);
  }
}

// Decodes into the sink. Every object with a destructor lives in the caller, so the jump back on
// an error skips none. Gives the problem, or None with every row delivered.
PictureProblem DecodeTo(const std::vector<std::uint8_t>& bytes, RowSink sink) {
  jpeg_decompress_struct info;
  DecodeSession session;
  info.err = jpeg_std_error(&session.manager);
  session.manager.error_exit = JumpOnError;
  session.manager.emit_message = StopOnWarning;
  session.progress.progress_monitor = StopAfterScanLimit;
  if (setjmp(session.jump) != 0) {
    jpeg_destroy_decompress(&info);
    return session.problem;
  }
  jpeg_create_decompress(&info);
  info.progress = &session.progress;
  if (const PictureProblem problem = ReadHeader(info, bytes); problem != PictureProblem::None) {
    jpeg_destroy_decompress(&info);
    return problem;
  }
  // Judged after the header, so that a picture too large is named so, and before decompressing
  // starts: a progressive picture reads every scan then.
  if (!ScansHoldTheirBlocks(bytes)) {
    jpeg_destroy_decompress(&info);
    return PictureProblem::Corrupt;
  }
  info.out_color_space = PixelByteOrder;
  jpeg_start_decompress(&info);
  if (sink.image) {
    sink.image->width = info.output_width;
    sink.image->height = info.output_height;
    // Reserved, not filled: only the rows that decode are ever touched.
    sink.image->pixels.clear();
    sink.image->pixels.reserve(static_cast<std::size_t>(sink.image->width * sink.image->height));
    AdviseHugePages(sink.image->pixels);
  }
  while (info.output_scanline < info.output_height) {
    const std::int64_t rowIndex = info.output_scanline;
    std::uint32_t* row = NextRow(sink, info);
    JSAMPROW rows[1] = {reinterpret_cast<JSAMPROW>(row)};
    if (jpeg_read_scanlines(&info, rows, 1) != 1) {
      jpeg_destroy_decompress(&info);
      return PictureProblem::Corrupt;
    }
    FinishRow(sink, row, rowIndex, info.output_width);
  }
  jpeg_finish_decompress(&info);
  jpeg_destroy_decompress(&info);
  return PictureProblem::None;
}

}  // namespace

PictureProblem DecodeJpegInto(const std::vector<std::uint8_t>& bytes, Image& image) {
  if (bytes.empty()) {
    return PictureProblem::NotPicture;
  }
  RowSink sink;
  sink.image = &image;
  return ReachesEndOfImage(bytes) ? DecodeTo(bytes, sink) : PictureProblem::Corrupt;
}

PictureProblem DecodeJpegOnto(const std::vector<std::uint8_t>& bytes, PixelView target,
                              std::int64_t x, std::int64_t y) {
  if (bytes.empty()) {
    return PictureProblem::NotPicture;
  }
  if (!ReachesEndOfImage(bytes)) {
    return PictureProblem::Corrupt;
  }
  std::vector<std::uint32_t> spareRow;
  return DecodeTo(bytes, {nullptr, target, x, y, &spareRow});
}

DecodedPicture DecodeJpeg(const std::vector<std::uint8_t>& bytes) {
  Image image;
  if (const PictureProblem problem = DecodeJpegInto(bytes, image);
      problem != PictureProblem::None) {
    return {std::nullopt, problem};
  }
  return {std::move(image), PictureProblem::None};
}
