// asset_reports_test.cpp: an asset that cannot be loaded is named on standard error with its
// reason, once per path, and stays absent.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>

#include "tests/support/hostile_files.h"
#include "tools/picture_samples/crafted_pictures.h"

#include "headless_platform_fixture.h"
#include "platform/headless/headless.h"
#include "platform/platform.h"
#include "test_files.h"

namespace {

// Checks the messages that LoadSprite and LoadSound write to standard error when an asset cannot
// be used. The first test creates a folder of good, damaged and special files, builds the expected
// text alongside, then loads everything several times and compares the whole captured output. The
// second checks that a failed load leaves nothing behind and that headless::Reset lets the same
// path be reported again. Since the text is compared exactly, the order of expected lines must
// match the order of first loads.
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
  // The sound lengths sit on both sides of the limit: at 8000 one-byte samples a second, 8000 * 31
  // bytes last 31 seconds and are refused, while 8000 * 30 last exactly 30 and load. Likewise,
  // pcm24.wav uses the highest accepted rate, 96000 Hz.
  const Case cases[] = {
      {"absent.bmp", {}, "file not found"},
      {"text.bmp", {'h', 'e', 'l', 'l', 'o'}, "not a BMP or JPEG picture"},
      {"huge.jpg", BaselineJpeg(32768, 32768, 100),
       "picture too large (the limit is 8192 x 8192 pixels)"},
      {"cut.jpg", BaselineJpeg(64, 64, 10), "damaged or truncated picture data"},
      {"arithmetic.jpg", ArithmeticJpeg(8, 8, 20), "a kind of BMP or JPEG the game does not read"},
      {"good.bmp", MakeBmp24(1, 1, {{9, 9, 9}}), nullptr},
      {"absent.wav", {}, "file not found"},
      {"text.wav",
       {'h', 'e', 'l', 'l', 'o'},
       "not a playable PCM WAV sound (not a RIFF WAVE file)"},
      {"good.wav", MakeWav(22050), nullptr},
      // Sounds outside what the game plays are refused before any sample is read.
      {"adpcm.wav", MakeWavWith({.format = 2}, 1024),
       "not a playable PCM WAV sound (format 2, not PCM)"},
      {"float.wav", MakeWavWith({.format = 3, .bitsPerSample = 32}, 1024),
       "not a playable PCM WAV sound (format 3, not PCM)"},
      {"surround.wav", MakeWavWith({.channels = 6}, 1200),
       "not a playable PCM WAV sound (6 channels, not 1 or 2)"},
      {"12bit.wav", MakeWavWith({.bitsPerSample = 12}, 1024),
       "not a playable PCM WAV sound (12-bit samples, not 8, 16, 24 or 32)"},
      {"fast.wav", MakeWavWith({.sampleRate = 192000}, 1024),
       "not a playable PCM WAV sound (a rate of 192000 Hz, not 8000 to 96000)"},
      {"long.wav", MakeWavWith({.sampleRate = 8000, .bitsPerSample = 8}, 8000 * 31),
       "not a playable PCM WAV sound (longer than 30 seconds)"},
      {"silent.wav", MakeWavWith({}, 0), "not a playable PCM WAV sound (no sound data)"},
      {"pcm24.wav", MakeWavWith({.channels = 2, .sampleRate = 96000, .bitsPerSample = 24}, 600),
       nullptr},
      {"pcm8.wav", MakeWavWith({.sampleRate = 8000, .bitsPerSample = 8}, 8000 * 30), nullptr},
      // A chunk before the sound that claims more than the file holds is named, not the format
      // chunk it hides.
      {"overlong-chunk.wav",
       [] {
         std::vector<std::uint8_t> bytes = MakeWavWith({}, 64);
         // The chunk size is little-endian, so the bytes 0, 0, 1, 0 mean 65536, far more than this
         // small file holds. Inserting at offset 12 puts the chunk right after the RIFF header
         // ("RIFF", the size, "WAVE") and ahead of the format chunk.
         const std::vector<std::uint8_t> chunk = {'L', 'I', 'S', 'T', 0, 0, 1, 0};
         bytes.insert(bytes.begin() + 12, chunk.begin(), chunk.end());
         return bytes;
       }(),
       "not a playable PCM WAV sound (\"LIST\" chunk of 65536 bytes runs past the end of the "
       "file)"},
  };
  std::string expected;
  for (const Case& c : cases) {
    // An empty byte list creates no file, which is how the absent cases come to report "file not
    // found".
    if (!c.bytes.empty()) {
      WriteBytes(folder.File(c.name), c.bytes);
    }
    if (c.reason) {
      expected += Line(c.name, c.reason);
    }
  }
  std::filesystem::create_directory(folder.File("folder.bmp"));
  expected += Line("folder.bmp", "a folder, not a file");
  // Neither is opened in a way that waits, and a file of gigabytes is judged by its size and
  // first bytes, without being read.
  const struct {
    const char* name;
    std::function<void(const std::filesystem::path&)> make;
    const char* reason;
  } specialFiles[] = {
      {"fifo.jpg", MakeFifo, "not a regular file"},
      {"fifo.wav", MakeFifo, "not a regular file"},
      {"zeros.jpg", [](const auto& path) { MakeSparseFile(path, {}, std::uint64_t{2} << 30); },
       "not a BMP or JPEG picture"},
      {"huge.bmp",
       [](const auto& path) {
         // The "BM" start gets this 2 GiB file past the format check, so its size is what refuses
         // it. zeros.jpg is just as large but is reported as no picture, which shows that the
         // first bytes are judged before the size. The two 1 GiB sounds make the same distinction,
         // and 1 << 30 bytes is the 1024 MiB in the message.
         MakeSparseFile(path, {'B', 'M'}, std::uint64_t{2} << 30);
       },
       "file too large for a picture (the limit is 257 MiB)"},
      {"huge.wav",
       [](const auto& path) { MakeSparseFile(path, MakeWav(22050), std::uint64_t{1} << 30); },
       "file too large for a sound (1024 MiB; the limit is 32 MiB)"},
      {"zeros.wav", [](const auto& path) { MakeSparseFile(path, {}, std::uint64_t{1} << 30); },
       "not a playable PCM WAV sound (not a RIFF WAVE file)"},
  };
  for (const auto& special : specialFiles) {
    special.make(folder.File(special.name));
    expected += Line(special.name, special.reason);
  }

  ::testing::internal::CaptureStderr();
  // The expected text holds each failure once, in the order of the first round: the cases, the
  // folder, then the special files. A message repeated in round two or three would be extra output
  // and fail the comparison.
  for (int round = 0; round < 3; ++round) {
    for (const Case& c : cases) {
      const bool sound = std::string(c.name).ends_with(".wav");
      // Sounds and sprites all load into number 1, so a failure has to be remembered by path;
      // remembered by number, later files would go unreported.
      sound ? LoadSound(1, folder.File(c.name)) : LoadSprite(1, folder.File(c.name));
    }
    LoadSprite(1, folder.File("folder.bmp"));
    for (const auto& special : specialFiles) {
      const bool sound = std::string(special.name).ends_with(".wav");
      sound ? LoadSound(1, folder.File(special.name)) : LoadSprite(1, folder.File(special.name));
    }
  }
  EXPECT_EQ(::testing::internal::GetCapturedStderr(), expected);
}

TEST_F(AssetReportTest, AFailedAssetStaysAbsentAndAResetReportsItAgain) {
  ::testing::internal::CaptureStderr();
  LoadSprite(3, folder.File("absent.bmp"));
  LoadSound(0, folder.File("absent.wav"));
  EXPECT_EQ(SpriteWidth(3), 0);
  EXPECT_FALSE(headless::SoundLoaded(0));
  // Forgets which paths were already reported. Without it the second load of absent.bmp would stay
  // silent and the last expected line would be missing.
  headless::Reset();
  LoadSprite(3, folder.File("absent.bmp"));
  EXPECT_EQ(::testing::internal::GetCapturedStderr(), Line("absent.bmp", "file not found") +
                                                          Line("absent.wav", "file not found") +
                                                          Line("absent.bmp", "file not found"));
}
