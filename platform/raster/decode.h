// decode.h: turning BMP and JPEG files into Images, with pure black as the transparent colour.
//
// Every decoder checks its input: a corrupt, truncated, unsupported or oversized file gives no
// image, and says which of these it was.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "platform/raster/image.h"

// The largest picture read: 8192 x 8192 pixels, 64 Mi pixels or 256 MiB of Image, in any shape.
// A header claiming more is refused before anything is allocated for its pixels.
constexpr std::int64_t PictureAreaLimit = std::int64_t{8192} * 8192;
// The memory a picture may take while it is decoded, its own pixels included: those of the
// largest picture, 256 MiB.
constexpr std::int64_t PictureMemoryLimit = PictureAreaLimit * 4;
// The largest picture file read: a 32-bit BMP of the largest picture, with room for its headers.
constexpr std::int64_t PictureFileSizeLimit = PictureMemoryLimit + (1 << 20);

// Why a picture gave no image.
enum class PictureProblem {
  None,
  Missing,             // no file at that path
  Unreadable,          // the file exists but cannot be read (permissions, an I/O error)
  Folder,              // a folder stands at that path
  NotRegularFile,      // a FIFO, a device or a socket: never opened for reading
  NotPicture,          // neither a BMP nor a JPEG
  TooLarge,            // more pixels than PictureAreaLimit
  FileTooLarge,        // a file larger than PictureFileSizeLimit, refused before it is read
  NeedsTooMuchMemory,  // a JPEG whose decoding needs more than PictureMemoryLimit
  Corrupt,             // damaged or truncated data, or a header that contradicts itself
  Unsupported,         // a valid kind of BMP or JPEG that the game does not read
};

// A decoded picture, or no image and the reason.
struct DecodedPicture {
  std::optional<Image> image;
  PictureProblem problem = PictureProblem::None;
};

// Uncompressed BMP: 1, 4 and 8 bits with a palette, 24 bits, and 32 bits (plain or with bit masks).
DecodedPicture DecodeBmp(const std::vector<std::uint8_t>& bytes);

// Huffman-coded baseline and progressive JPEG, greyscale or colour, through libjpeg. The first
// warning about damaged data refuses the file, and so does a progressive file of more than
// JpegScanLimit scans.
DecodedPicture DecodeJpeg(const std::vector<std::uint8_t>& bytes);
// The same into `image`, reusing its pixel storage where it is large enough (level set-up decodes
// into the storage of the picture before): the problem, or None with the image filled.
PictureProblem DecodeJpegInto(const std::vector<std::uint8_t>& bytes, Image& image);
// Decodes straight onto `target` with the picture's top-left corner at (x, y), clipped, leaving
// what decoding the picture into an image and drawing that opaque there would: no picture-sized
// buffer is made. On a problem the rows decoded before it are already drawn.
PictureProblem DecodeJpegOnto(const std::vector<std::uint8_t>& bytes, PixelView target,
                              std::int64_t x, std::int64_t y);

// Every scan of a progressive JPEG passes over the whole picture, and a scan can cost a few bytes,
// so a small file with many scans keeps the decoder busy for seconds. Encoders write at most about
// a dozen scans.
constexpr int JpegScanLimit = 32;

// Reads a file and decodes it by its content (BMP or JPEG), whatever its name says.
DecodedPicture LoadImageFile(const std::string& path);
// The same into `image`, whose storage a JPEG reuses: the problem, or None with the image filled.
PictureProblem LoadImageFileInto(const std::string& path, Image& image);
// Reads a picture file and draws it opaque onto `target` at (x, y), a JPEG without decoding it
// into an image of its own. On a problem the target may hold part of the picture.
PictureProblem DrawImageFileOpaque(const std::string& path, PixelView target, std::int64_t x,
                                   std::int64_t y);

// A few words saying what the problem is, for messages: "file not found", ...
const char* PictureProblemText(PictureProblem problem);
// The errno behind the last Unreadable problem of a picture read on this thread.
int LastPictureReadError();
// PictureProblemText, or for an Unreadable file with its errno the system's own words ("Too many
// open files").
std::string PictureProblemReason(PictureProblem problem, int error);
