// asset_reports_test.cpp: an asset that cannot be loaded is named on standard error with its
// reason, once per path, and stays absent.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "tests/support/crafted_pictures.h"

#include "headless_platform_fixture.h"
#include "platform/headless/headless.h"
#include "platform/platform.h"
#include "test_files.h"

namespace {

class AssetReportTest : public HeadlessPlatformTest {
 protected:
  std::string Line(const std::string& name, const std::string& reason) const {
    return "Quorvane: could not load " + folder.File(name) + ": " + reason + ".\n";
  }
  TemporaryFolder folder;
};

struct Case {
  const char* name;
  std::vector<std::uint8_t> bytes;  // no file when empty and not made a folder
  const char* reason;               // nullptr: loads without a message
};

}  // namespace

TEST_F(AssetReportTest, PicturesAndSoundsThatFailAreNamedOnceWithTheirReason) {
  const Case cases[] = {
      {"absent.bmp", {}, "file not found"},
      {"text.bmp", {'h', 'e', 'l', 'l', 'o'}, "not a BMP or JPEG picture"},
      {"huge.jpg", BaselineJpeg(32768, 32768, 100),
       "picture too large (the limit is 8192 x 8192 pixels)"},
      {"cut.jpg", BaselineJpeg(64, 64, 10), "damaged or truncated picture data"},
      {"arithmetic.jpg", ArithmeticJpeg(8, 8, 20), "a kind of BMP or JPEG the game does not read"},
      {"good.bmp", MakeBmp24(1, 1, {{9, 9, 9}}), nullptr},
      {"absent.wav", {}, "file not found"},
      {"text.wav", {'h', 'e', 'l', 'l', 'o'}, "not a playable PCM WAV sound"},
      {"good.wav", MakeWav(22050), nullptr},
  };
  std::string expected;
  for (const Case& c : cases) {
    if (!c.bytes.empty()) {
      WriteBytes(folder.File(c.name), c.bytes);
    }
    if (c.reason) {
      expected += Line(c.name, c.reason);
    }
  }
  std::filesystem::create_directory(folder.File("folder.bmp"));
  expected += Line("folder.bmp", "file cannot be read");

  ::testing::internal::CaptureStderr();
  for (int round = 0; round < 3; ++round) {
    for (const Case& c : cases) {
      const bool sound = std::string(c.name).ends_with(".wav");
      sound ? LoadSound(1, folder.File(c.name)) : LoadSprite(1, folder.File(c.name));
    }
    LoadSprite(1, folder.File("folder.bmp"));
  }
  EXPECT_EQ(::testing::internal::GetCapturedStderr(), expected);
}

TEST_F(AssetReportTest, AFailedAssetStaysAbsentAndAResetReportsItAgain) {
  ::testing::internal::CaptureStderr();
  LoadSprite(3, folder.File("absent.bmp"));
  LoadSound(0, folder.File("absent.wav"));
  EXPECT_EQ(SpriteWidth(3), 0);
  EXPECT_FALSE(headless::SoundLoaded(0));
  headless::Reset();
  LoadSprite(3, folder.File("absent.bmp"));
  EXPECT_EQ(::testing::internal::GetCapturedStderr(), Line("absent.bmp", "file not found") +
                                                          Line("absent.wav", "file not found") +
                                                          Line("absent.bmp", "file not found"));
}
