// picture_files.cpp: reading picture files by their content, and naming why one gave no picture.
#include <cerrno>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <utility>

#include "platform/raster/decode.h"
#include "platform/raster/draw.h"

namespace {

// The largest file that can hold a picture of PictureAreaLimit pixels: a 32-bit BMP, with room for
// its headers. Anything larger is refused before it is read.
constexpr std::uintmax_t FileSizeLimit = PictureAreaLimit * 4 + (1 << 20);

struct FileCloser {
  void operator()(std::FILE* file) const { std::fclose(file); }
};

struct FileBytes {
  std::vector<std::uint8_t> bytes;
  PictureProblem problem = PictureProblem::None;
};

FileBytes ReadPictureFile(const std::string& path) {
  std::error_code error;
  const std::filesystem::file_status status = std::filesystem::status(path, error);
  if (status.type() == std::filesystem::file_type::not_found) {
    return {{}, PictureProblem::Missing};
  }
  if (error || !std::filesystem::is_regular_file(status)) {
    return {{}, PictureProblem::Unreadable};
  }
  const std::unique_ptr<std::FILE, FileCloser> file(std::fopen(path.c_str(), "rb"));
  if (!file) {
    return {{}, errno == ENOENT ? PictureProblem::Missing : PictureProblem::Unreadable};
  }
  FileBytes read;
  char chunk[65536];
  std::size_t count = 0;
  while ((count = std::fread(chunk, 1, sizeof chunk, file.get())) > 0) {
    read.bytes.insert(read.bytes.end(), chunk, chunk + count);
    if (read.bytes.size() > FileSizeLimit) {
      return {{}, PictureProblem::TooLarge};
    }
  }
  if (std::ferror(file.get())) {
    return {{}, PictureProblem::Unreadable};
  }
  return read;
}

}  // namespace

PictureProblem LoadImageFileInto(const std::string& path, Image& image) {
  const FileBytes file = ReadPictureFile(path);
  if (file.problem != PictureProblem::None) {
    return file.problem;
  }
  const std::vector<std::uint8_t>& bytes = file.bytes;
  if (bytes.size() >= 2 && bytes[0] == 'B' && bytes[1] == 'M') {
    DecodedPicture bmp = DecodeBmp(bytes);
    if (bmp.image) {
      image = std::move(*bmp.image);
    }
    return bmp.problem;
  }
  if (bytes.size() >= 2 && bytes[0] == 0xFF && bytes[1] == 0xD8) {
    return DecodeJpegInto(bytes, image);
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
  if (bytes.size() >= 2 && bytes[0] == 'B' && bytes[1] == 'M') {
    const DecodedPicture bmp = DecodeBmp(bytes);
    if (bmp.image) {
      BlitOpaque(target, *bmp.image, x, y);
    }
    return bmp.problem;
  }
  if (bytes.size() >= 2 && bytes[0] == 0xFF && bytes[1] == 0xD8) {
    return DecodeJpegOnto(bytes, target, x, y);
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
      return "file not found";
    case PictureProblem::Unreadable:
      return "file cannot be read";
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
