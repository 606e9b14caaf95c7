// picture_files.cpp: reading picture files by their content, and naming why one gave no picture.
#include <algorithm>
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

// The whole file, when it is a regular file that starts like a picture and is not too large for
// one. The first bytes are judged before the size, so that a huge file that is no picture at all
// is named for what it is.
FileBytes ReadPictureFile(const std::string& path) {
  RegularFile file = OpenRegularFile(path);
  if (!file.IsOpen()) {
    return {{}, OpenProblem(file.Problem())};
  }
  std::optional<std::vector<std::uint8_t>> start = file.Read(2);
  if (!start) {
    return {{}, PictureProblem::Unreadable};
  }
  if (FormatOf(*start) == PictureFormat::Unknown) {
    return {{}, PictureProblem::NotPicture};
  }
  if (file.Size() > FileSizeLimit) {
    return {{}, PictureProblem::FileTooLarge};
  }
  const std::optional<std::vector<std::uint8_t>> rest =
      file.Read(std::max<std::uint64_t>(file.Size(), 2) - 2);
  if (!rest) {
    return {{}, PictureProblem::Unreadable};
  }
  start->insert(start->end(), rest->begin(), rest->end());
  return {std::move(*start), PictureProblem::None};
}

}  // namespace

PictureProblem LoadImageFileInto(const std::string& path, Image& image) {
  const FileBytes file = ReadPictureFile(path);
  if (file.problem != PictureProblem::None) {
    return file.problem;
  }
  const std::vector<std::uint8_t>& bytes = file.bytes;
  switch (FormatOf(bytes)) {
    case PictureFormat::Bmp: {
      DecodedPicture bmp = DecodeBmp(bytes);
      if (bmp.image) {
        image = std::move(*bmp.image);
      }
      return bmp.problem;
    }
    case PictureFormat::Jpeg:
      return DecodeJpegInto(bytes, image);
    case PictureFormat::Unknown:
      break;
  }
  return PictureProblem::NotPicture;
}

PictureProblem DrawImageFileOpaque(const std::string& path, PixelView target, std::int64_t x,
                                   std::int64_t y) {
  const FileBytes file = ReadPictureFile(path);
  if (file.problem != PictureProblem::None) {
    return file.problem;
  }
  const std::vector<std::uint8_t>& bytes = file.bytes;
  switch (FormatOf(bytes)) {
    case PictureFormat::Bmp: {
      const DecodedPicture bmp = DecodeBmp(bytes);
      if (bmp.image) {
        BlitOpaque(target, *bmp.image, x, y);
      }
      return bmp.problem;
    }
    case PictureFormat::Jpeg:
      return DecodeJpegOnto(bytes, target, x, y);
    case PictureFormat::Unknown:
      break;
  }
  return PictureProblem::NotPicture;
}

DecodedPicture LoadImageFile(const std::string& path) {
  Image image;
  if (const PictureProblem problem = LoadImageFileInto(path, image);
      problem != PictureProblem::None) {
    return {std::nullopt, problem};
  }
  return {std::move(image), PictureProblem::None};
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
