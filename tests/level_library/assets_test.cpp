// assets_test.cpp: every asset the game loads exists in the built game folder, with the size the
// drawing code places it by and black kept for transparency only where intended.
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <string>

#include "frame_parts/asset_catalogue.h"

#include "level_library/level_sources.h"
#include "tools/image/canvas.h"

namespace {

// Checks the built game folder by reading the files themselves, without starting the game. Sprites
// and pictures are decoded and their sizes compared, sounds are read as raw bytes, and levels are
// only opened. Sprite paths come from the asset catalogue, whereas picture, sound and level paths
// are put together here from GameDir.
const std::string GameDir = QUORVANE_GAME_DIR;

// Pure black is the transparent colour, so a pixel with even one channel at 1 counts as solid.
// Pixels are three bytes each, row by row: (87, 87) in an 88 pixel wide image starts at byte (87 *
// 88 + 87) * 3 = 23229. The caller must keep x and y inside the image.
bool Transparent(const Rgb8Image& image, int x, int y) {
  const std::uint8_t* p = &image.rgb[(static_cast<std::size_t>(y) * image.width + x) * 3];
  return p[0] == 0 && p[1] == 0 && p[2] == 0;
}

TEST(Assets, SpritesHaveTheirDrawingSizes) {
  struct Expected {
    int spriteId;
    int width;
    int height;
  };
  const Expected sprites[] = {
      {SpriteId::BodyDark, 88, 88},
      {SpriteId::BodyLight, 88, 88},
      {SpriteId::HoverRing, 116, 116},
      {SpriteId::ArmDarkHorizontal, 32, 24},
      {SpriteId::ArmLitHorizontal, 32, 24},
      {SpriteId::ArmDarkFalling, 24, 30},
      {SpriteId::ArmLitFalling, 24, 30},
      {SpriteId::ArmDarkRising, 24, 30},
      {SpriteId::ArmLitRising, 24, 30},
      {SpriteId::BarHorizontal, 150, 21},
      {SpriteId::BarFalling, 88, 150},
      {SpriteId::BarRising, 89, 150},
      {SpriteId::Glow, 52, 52},
      {SpriteId::Pointer, 20, 31},
      {SpriteId::Logo, 1000, 240},
  };
  // A sprite added to the table without a size here stops the test before any file is read.
  ASSERT_EQ(std::size(sprites), SpriteFiles.size()) << "a size for every file of the table";
  for (const Expected& expected : sprites) {
    const std::string file = SpritePath(expected.spriteId);
    Rgb8Image image;
    ASSERT_TRUE(ReadBmp(GameDir + "/" + file, image)) << "sprite " << expected.spriteId;
    EXPECT_EQ(image.width, expected.width) << file;
    EXPECT_EQ(image.height, expected.height) << file;
  }
}

TEST(Assets, BodiesAreOpaqueOrbsOnTransparentCorners) {
  for (const char* file : {SpritePath(SpriteId::BodyDark), SpritePath(SpriteId::BodyLight)}) {
    Rgb8Image body;
    ASSERT_TRUE(ReadBmp(GameDir + "/" + file, body));
    EXPECT_TRUE(Transparent(body, 0, 0)) << file;
    EXPECT_TRUE(Transparent(body, 87, 87)) << file;
    // With the middle at 44, this covers columns and rows 6 to 82 and leaves out the outermost
    // pixels at the rim.
    for (int d = -38; d <= 38; ++d) {  // no transparent holes across the middle
      EXPECT_FALSE(Transparent(body, 44 + d, 44)) << file << " at " << d;
      EXPECT_FALSE(Transparent(body, 44, 44 + d)) << file << " at " << d;
    }
  }
  Rgb8Image pointer;
  ASSERT_TRUE(ReadBmp(GameDir + "/" + SpritePath(SpriteId::Pointer), pointer));
  EXPECT_FALSE(Transparent(pointer, 0, 0));  // the hot spot is part of the arrow
}

TEST(Assets, ArmsCrossTheBodyRimAtTheSharedPoint) {
  // Each arm sprite is drawn at two offsets; both put the body's rim near the same sprite pixel,
  // where the rod must be solid.
  struct Arm {
    int spriteId;
    int x;
    int y;
  };
  // The dark and lit sprites of a direction share one test point, so the rod must be solid there
  // in both states.
  for (const Arm& arm :
       {Arm{SpriteId::ArmDarkHorizontal, 16, 12}, Arm{SpriteId::ArmDarkFalling, 11, 15},
        Arm{SpriteId::ArmDarkRising, 12, 14}, Arm{SpriteId::ArmLitHorizontal, 16, 12},
        Arm{SpriteId::ArmLitFalling, 11, 15}, Arm{SpriteId::ArmLitRising, 12, 14}}) {
    const std::string file = SpritePath(arm.spriteId);
    Rgb8Image image;
    ASSERT_TRUE(ReadBmp(GameDir + "/" + file, image));
    EXPECT_FALSE(Transparent(image, arm.x, arm.y)) << file;
  }
}

TEST(Assets, PicturesAreFullScreen) {
  for (int index = 0; index < 8; ++index) {
    Rgb8Image picture;
    const std::string path = GameDir + "/images/" + std::to_string(index) + ".jpg";
    ASSERT_TRUE(ReadJpeg(path, picture)) << path;
    // The picture offsets are worked out for a 1920 x 1080 area, so the pictures must have exactly
    // that size.
    EXPECT_EQ(picture.width, 1920) << path;
    EXPECT_EQ(picture.height, 1080) << path;
  }
}

TEST(Assets, SoundsAreMono16BitPcmOfTheRightLength) {
  struct Expected {
    const char* file;
    double minSeconds;
    double maxSeconds;
  };
  for (const Expected& expected : {Expected{"1.wav", 0.05, 0.4}, Expected{"2.wav", 1.0, 2.0}}) {
    std::ifstream file(GameDir + "/sfx/" + expected.file, std::ios::binary);
    const std::vector<std::uint8_t> bytes((std::istreambuf_iterator<char>(file)), {});
    // The checks below read fixed offsets up to byte 43, so a shorter file must stop the test
    // here.
    ASSERT_GE(bytes.size(), 44u) << expected.file;
    // Reads an n-byte little-endian number by starting at its highest byte: the bytes 0x44 0xAC
    // give 0xAC, then 0xAC44, which is 44100.
    auto le = [&](std::size_t at, int n) {
      std::uint32_t v = 0;
      for (int i = n - 1; i >= 0; --i) {
        v = (v << 8) | bytes[at + i];
      }
      return v;
    };
    EXPECT_EQ(std::string(bytes.begin(), bytes.begin() + 4), "RIFF");
    EXPECT_EQ(le(20, 2), 1u) << "PCM";
    EXPECT_EQ(le(22, 2), 1u) << "mono";
    EXPECT_EQ(le(34, 2), 16u) << "16-bit";
    // Data bytes divided by 2 bytes per mono sample, then by the sample rate: 88200 bytes at 44100
    // Hz last 1 second. Offset 40 holds the data size only when the data chunk directly follows a
    // 16-byte format chunk.
    const double seconds = static_cast<double>(le(40, 4)) / 2 / le(24, 4);
    EXPECT_GE(seconds, expected.minSeconds) << expected.file;
    EXPECT_LE(seconds, expected.maxSeconds) << expected.file;
  }
}

TEST(Assets, EveryShippedLevelIsCompiled) {
  for (int level = 1; level <= ShippedLevelCount; ++level) {
    std::ifstream file(GameDir + "/levels/puzzle_" + std::to_string(level), std::ios::binary);
    EXPECT_TRUE(file.good()) << "level " << level;
  }
  // The number after the last shipped level must not open, so a level file added without raising
  // ShippedLevelCount is noticed.
  std::ifstream beyond(GameDir + "/levels/puzzle_" + std::to_string(ShippedLevelCount + 1));
  EXPECT_FALSE(beyond.good());
}

}  // namespace
