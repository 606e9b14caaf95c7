// picture_files.cpp: reading picture files by their content, and naming why one gave no picture.
#include <algorithm>
#include <cerrno>
#include <cstring>
#include <optional>
#include <utility>

#include "platform/raster/decode.h"
#include "platform/raster/draw.h"
#include "platform/system/regular_file.h"

namespace {

// The largest file that can hold a picture of PictureAreaLimit pixels: a 32-bit BMP, with room for
// its headers. Anything larger is refused before it is read.
constexpr std::uint64_t FileSizeLimit = PictureFileSizeLimit;

struct FileBytes {
  std::vector<std::uint8_t> bytes;
  PictureProblem problem = PictureProblem::None;
};

PictureProblem OpenProblem(FileOpenProblem problem) {
  switch (problem) {
    case FileOpenProblem::Missing:
      return PictureProblem::Missing;
    case FileOpenProblem::Folder:
      return PictureProblem::Folder;
    case FileOpenProblem::NotRegular:
      return PictureProblem::NotRegularFile;
    case FileOpenProblem::None:
    case FileOpenProblem::Unreadable:
      break;
  }
  return PictureProblem::Unreadable;
}

enum class PictureFormat { Unknown, Bmp, Jpeg };

// The format a file's first two bytes name: "BM" a BMP, FF D8 a JPEG.
PictureFormat FormatOf(const std::vector<std::uint8_t>& bytes) {
  if (bytes.size() >= 2 && bytes[0] == 'B' && bytes[1] == 'M') {
    return PictureFormat::Bmp;
  }
  if (bytes.size() >= 2 && bytes[0] == 0xFF && bytes[1] == 0xD8) {
    return PictureFormat::Jpeg;
  }
  return PictureFormat::Unknown;
}

// The errno behind the last Unreadable problem on this thread, for its message.
thread_local int LastReadError = 0;

FileBytes Unreadable() {
  LastReadError = errno;
  return {{}, PictureProblem::Unreadable};
}

// Application segments (APP0 to APP15) and comments hold nothing the decoder draws with, except the
// JFIF (APP0) and Adobe (APP14) markers that say how the colours are coded: of those, the first of
// each is kept.
bool IsSkippedSegment(std::uint8_t code, bool& jfifKept, bool& adobeKept) {
  constexpr std::uint8_t App0 = 0xE0;
  constexpr std::uint8_t App14 = 0xEE;
  constexpr std::uint8_t App15 = 0xEF;
  constexpr std::uint8_t Comment = 0xFE;
  if (code == App0 && !jfifKept) {
    jfifKept = true;
    return false;
  }
  if (code == App14 && !adobeKept) {
    adobeKept = true;
    return false;
  }
  return (code >= App0 && code <= App15) || code == Comment;
}

// Reads the rest of a JPEG after its first two bytes onto `bytes`, segment by segment, passing over
// application and comment segments without reading them: a file padded with metadata costs only
// what the decoder uses. At the first scan, or anything that is not a plain segment, the rest is
// read as it stands for the decoder to judge.
bool ReadJpegSegments(RegularFile& file, std::vector<std::uint8_t>& bytes) {
  constexpr std::uint8_t MarkerPrefix = 0xFF;
  constexpr std::uint8_t StartOfScan = 0xDA;
  std::uint64_t left = file.Size() > 2 ? file.Size() - 2 : 0;
  bool jfifKept = false;
  bool adobeKept = false;
  while (left >= 4) {
    const std::size_t header = bytes.size();
    if (!file.ReadOnto(bytes, 4)) {
      return false;
    }
    if (bytes.size() - header < 4) {
      return true;  // the file shrank while it was read
    }
    left -= 4;
    const std::uint8_t code = bytes[header + 1];
    const std::uint64_t length = std::uint64_t{bytes[header + 2]} << 8 | bytes[header + 3];
    const bool plainSegment = bytes[header] == MarkerPrefix && code != MarkerPrefix &&
                              code != StartOfScan && length >= 2 && length - 2 <= left;
    if (!plainSegment) {
      break;
    }
    if (IsSkippedSegment(code, jfifKept, adobeKept)) {
      bytes.resize(header);
      if (!file.Skip(length - 2)) {
        return false;
      }
    } else if (!file.ReadOnto(bytes, length - 2)) {
      return false;
    }
    left -= length - 2;
  }
  return file.ReadOnto(bytes, left);
}

// The file, when it is a regular file that starts like a picture and is not too large for one, in
// one buffer sized by the file: a BMP whole, a JPEG without its application and comment segments.
// The first bytes are judged before the size, so that a huge file that is no picture at all is
// named for what it is.
FileBytes ReadPictureFile(const std::string& path) {
  RegularFile file = OpenRegularFile(path);
  if (!file.IsOpen()) {
    LastReadError = file.Error();
    return {{}, OpenProblem(file.Problem())};
  }
  FileBytes read;
  if (!file.ReadOnto(read.bytes, 2)) {
    return Unreadable();
  }
  if (FormatOf(read.bytes) == PictureFormat::Unknown) {
    return {{}, PictureProblem::NotPicture};
  }
  if (file.Size() > FileSizeLimit) {
    return {{}, PictureProblem::FileTooLarge};
  }
  // Pages the reads never reach (those of skipped segments) are never touched.
  read.bytes.reserve(std::max<std::uint64_t>(file.Size(), 2));
  const bool isJpeg = FormatOf(read.bytes) == PictureFormat::Jpeg;
  if (isJpeg ? !ReadJpegSegments(file, read.bytes)
             : !file.ReadOnto(read.bytes, std::max<std::uint64_t>(file.Size(), 2) - 2)) {
    return Unreadable();
  }
  return read;
}

// Reads the picture at `path` and hands its bytes to the decoder of its format: `bmp` takes the
// decoded BMP image, `jpeg` the JPEG bytes (decoded where they are to go).
template <typename UseBmp, typename UseJpeg>
PictureProblem DecodePictureFile(const std::string& path, UseBmp bmp, UseJpeg jpeg) {
  const FileBytes file = ReadPictureFile(path);
  if (file.problem != PictureProblem::None) {
    return file.problem;
  }
  switch (FormatOf(file.bytes)) {
    case PictureFormat::Bmp: {
      DecodedPicture decoded = DecodeBmp(file.bytes);
      if (decoded.image) {
        bmp(*decoded.image);
      }
      return decoded.problem;
    }
    case PictureFormat::Jpeg:
      return jpeg(file.bytes);
    case PictureFormat::Unknown:
      break;
  }
  return PictureProblem::NotPicture;
}

}  // namespace

PictureProblem LoadImageFileInto(const std::string& path, Image& image) {
  return DecodePictureFile(
      path, [&](Image& decoded) { image = std::move(decoded); },
      [&](const std::vector<std::uint8_t>& bytes) { return DecodeJpegInto(bytes, image); });
}

PictureProblem DrawImageFileOpaque(const std::string& path, PixelView target, std::int64_t x,
                                   std::int64_t y) {
  return DecodePictureFile(
      path, [&](const Image& decoded) { BlitOpaque(target, decoded, x, y); },
      [&](const std::vector<std::uint8_t>& bytes) { return DecodeJpegOnto(bytes, target, x, y); });
}

DecodedPicture LoadImageFile(const std::string& path) {
  Image image;
  if (const PictureProblem problem = LoadImageFileInto(path, image);
      problem != PictureProblem::None) {
    return {std::nullopt, problem};
  }
  return {std::move(image), PictureProblem::None};
}

int LastPictureReadError() {
  return LastReadError;
}

std::string PictureProblemReason(PictureProblem problem, int error) {
  if (problem == PictureProblem::Unreadable && error != 0) {
    return std::strerror(error);
  }
  return PictureProblemText(problem);
}

const char* PictureProblemText(PictureProblem problem) {
  switch (problem) {
    case PictureProblem::None:
      return "no problem";
    case PictureProblem::Missing:
      return FileOpenProblemText(FileOpenProblem::Missing);
    case PictureProblem::Unreadable:
      return FileOpenProblemText(FileOpenProblem::Unreadable);
    case PictureProblem::Folder:
      return FileOpenProblemText(FileOpenProblem::Folder);
    case PictureProblem::NotRegularFile:
      return FileOpenProblemText(FileOpenProblem::NotRegular);
    case PictureProblem::FileTooLarge:
      return "file too large for a picture (the limit is 257 MiB)";
    case PictureProblem::NeedsTooMuchMemory:
      return "picture needs more than 256 MiB of memory to decode";
    case PictureProblem::NotPicture:
      return "not a BMP or JPEG picture";
    case PictureProblem::TooLarge:
      return "picture too large (the limit is 8192 x 8192 pixels)";
    case PictureProblem::Corrupt:
      return "damaged or truncated picture data";
    case PictureProblem::Unsupported:
      return "a kind of BMP or JPEG the game does not read";
  }
  return "unknown problem";
}
