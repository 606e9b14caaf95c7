// picture_bounds_test.cpp: pictures that claim huge sizes, run out of data or cost too many passes
// are refused, with their reason, and without reserving memory for pixels that never come.
#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include "tools/picture_samples/crafted_pictures.h"

#include "platform/raster/decode.h"

namespace {

constexpr std::int64_t MiB = 1 << 20;

// The process's resident-memory high-water mark in bytes. Writing 5 to clear_refs resets it to
// the current resident size, so a later reading tells the peak of what ran in between.
std::int64_t PeakResident() {
  std::ifstream status("/proc/self/status");
  std::string word;
  while (status >> word) {
    if (word == "VmHWM:") {
      std::int64_t kibibytes = 0;
      status >> kibibytes;
      return kibibytes * 1024;
    }
  }
  return -1;
}

std::int64_t ResetPeakResident() {
  std::ofstream("/proc/self/clear_refs") << "5";
  return PeakResident();
}

struct Refusal {
  const char* name;
  PictureBytes bytes;
  PictureProblem problem;
};

}  // namespace

TEST(PictureBounds, CraftedCostlyFilesAreRefusedWithoutGiantAllocations) {
  const Refusal cases[] = {
      {"JPEG claiming 32768 x 32768", BaselineJpeg(32768, 32768, 100), PictureProblem::TooLarge},
      {"JPEG claiming 8193 x 8192", BaselineJpeg(8193, 8192, 100), PictureProblem::TooLarge},
      {"JPEG of 8192 x 8192 whose data runs out", BaselineJpeg(8192, 8192, 100),
       PictureProblem::Corrupt},
      // Each block takes two bits at the very least; one byte short is found before decoding.
      {"JPEG of 8192 x 8192 one byte short of its blocks",
       BaselineJpeg(8192, 8192, 8192 / 8 * 8192 / 8 / 4 - 1), PictureProblem::Corrupt},
      {"progressive colour JPEG needing 3.6 GB of coefficients",
       ProgressiveJpeg(32768, 18432, 3, 0, 20), PictureProblem::TooLarge},
      {"progressive colour JPEG of 8192 x 8192 whose data runs out",
       ProgressiveJpeg(8192, 8192, 3, 2, 20), PictureProblem::Corrupt},
      // A progressive picture keeps every coefficient until its last scan: 2 bytes per sample,
      // which with the picture's own pixels would pass the memory bound. It is refused before its
      // data is decoded.
      {"progressive colour JPEG of 8192 x 8192 with all its data",
       ProgressiveJpeg(8192, 8192, 3, 0, 8192 / 8 * 8192 / 8 * 3 / 8),
       PictureProblem::NeedsTooMuchMemory},
      {"progressive grey JPEG of 8192 x 8192 with all its data",
       ProgressiveJpeg(8192, 8192, 1, 0, 8192 / 8 * 8192 / 8 / 8),
       PictureProblem::NeedsTooMuchMemory},
      {"arithmetic-coded JPEG of 8192 x 8192", ArithmeticJpeg(8192, 8192, 20),
       PictureProblem::Unsupported},
      {"arithmetic-coded JPEG of 8 x 8", ArithmeticJpeg(8, 8, 20), PictureProblem::Unsupported},
      {"1-bit BMP of 16384 x 16384 with all its rows", OneBitBmp(16384, 16384),
       PictureProblem::TooLarge},
      {"1-bit BMP of 8193 x 8192 with all its rows", OneBitBmp(8193, 8192),
       PictureProblem::TooLarge},
  };
  for (const Refusal& c : cases) {
    const std::int64_t before = ResetPeakResident();
    const DecodedPicture picture = c.bytes[0] == 'B' ? DecodeBmp(c.bytes) : DecodeJpeg(c.bytes);
    const std::int64_t growth = PeakResident() - before;
    EXPECT_FALSE(picture.image) << c.name;
    EXPECT_EQ(picture.problem, c.problem) << c.name;
    EXPECT_LT(growth, 32 * MiB) << c.name;
  }
}

TEST(PictureBounds, CraftedFilesDecodeWhenTheirDataSuffices) {
  // The same crafting, with enough data, gives real pictures: the refusals above are for size and
  // damage, not for the way the files are made. Large sides are fine within the area limit.
  struct Case {
    const char* name;
    PictureBytes bytes;
    std::int64_t width;
    std::int64_t height;
  };
  const Case cases[] = {
      {"one block", BaselineJpeg(8, 8, 1), 8, 8},
      {"a wide strip", BaselineJpeg(32768, 8, 1024), 32768, 8},
      {"progressive grey with AC scans", ProgressiveJpeg(16, 8, 1, 5, 1), 16, 8},
      {"progressive colour", ProgressiveJpeg(8, 8, 3, 0, 1), 8, 8},
      {"progressive colour at the game's size",
       ProgressiveJpeg(1920, 1080, 3, 0, 240 * 135 * 3 / 8), 1920, 1080},
      {"progressive grey of 8192 x 2048", ProgressiveJpeg(8192, 2048, 1, 0, 1024 * 256 / 8), 8192,
       2048},
      {"a tall 1-bit BMP", OneBitBmp(1, 32768), 1, 32768},
  };
  for (const Case& c : cases) {
    const DecodedPicture picture = c.bytes[0] == 'B' ? DecodeBmp(c.bytes) : DecodeJpeg(c.bytes);
    ASSERT_TRUE(picture.image) << c.name << ": " << PictureProblemText(picture.problem);
    EXPECT_EQ(picture.image->width, c.width) << c.name;
    EXPECT_EQ(picture.image->height, c.height) << c.name;
  }
}

TEST(PictureBounds, ProgressiveScansBeyondTheLimitAreRefused) {
  // One DC scan and then AC scans, one per coefficient band.
  const DecodedPicture atLimit = DecodeJpeg(ProgressiveJpeg(8, 8, 1, JpegScanLimit - 1, 1));
  EXPECT_TRUE(atLimit.image) << PictureProblemText(atLimit.problem);
  const DecodedPicture overLimit = DecodeJpeg(ProgressiveJpeg(8, 8, 1, JpegScanLimit, 1));
  EXPECT_FALSE(overLimit.image);
  EXPECT_EQ(overLimit.problem, PictureProblem::Unsupported);
}
