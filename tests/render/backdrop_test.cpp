// Pixels of a composed level backdrop: fill, picture, stripes, edges and node discs.
#include "render/backdrop.h"

#include <gtest/gtest.h>

#include "frame_parts/asset_catalogue.h"
#include "frame_parts/screen_layout.h"
#include "model/board.h"
#include "model/level_files.h"
#include "platform/headless/headless.h"
#include "platform/platform.h"
#include "tests/support/game_folder.h"
#include "tools/picture_samples/jpeg_encode.h"

namespace {

using Nodes = std::vector<GridCell>;

class BackdropTest : public testing::Test {
 protected:
  // Writes a level with the given nodes, sets up the model for a display and composes the backdrop,
  // then shows it on the headless screen. The display keeps what earlier levels left in it.
  void Compose(std::int64_t width, std::int64_t height, const Nodes& nodes,
               std::int64_t level = 1) {
    if (headless::Framebuffer().width != width || headless::Framebuffer().height != height) {
      headless::Reset();
      headless::SetScreenSize(width, height);
    }
    WriteBytes(LevelFilePath(level), LevelFileBytes(nodes, {}));
    ComputeScreenLayout(width, height);
    InitBoardGeometry(width, height);
    LevelProgress = level;
    LevelCount = level;
    SetUpLevelModel();
    ComposeLevelBackdrop(LevelProgress, LevelCount);
    DrawSpriteOpaque(SpriteId::Backdrop, 0, 0);
  }

  static int Grey(std::int64_t x, std::int64_t y) { return headless::PixelAt(x, y).red; }

  // The x of the edge's centre line (200) in row y, searched within [from, to]; -1 when none.
  static std::int64_t CentreLineX(std::int64_t y, std::int64_t from, std::int64_t to) {
    for (std::int64_t x = from; x <= to; ++x) {
      if (Grey(x, y) == 200) {
        return x;
      }
    }
    return -1;
  }

  void SetUp() override { headless::Reset(); }

  TemporaryGameFolder folder_;
};

TEST_F(BackdropTest, NodeDiscIsTwentyOneWhitePixelsInRowsOfThreeAndFive) {
  Compose(1920, 1080, {{5, 3}});
  const ScreenPoint centre = NodeCentre(5, 3);
  ASSERT_EQ(centre.x, 735);
  ASSERT_EQ(centre.y, 390);
  std::vector<int> whitePerRow;
  for (std::int64_t dy = -4; dy <= 4; ++dy) {
    int white = 0;
    for (std::int64_t dx = -4; dx <= 4; ++dx) {
      const Rgb pixel = headless::PixelAt(centre.x + dx, centre.y + dy);
      white += pixel.red == 255 && pixel.green == 255 && pixel.blue == 255;
    }
    whitePerRow.push_back(white);
  }
  EXPECT_EQ(whitePerRow, (std::vector<int>{0, 0, 3, 5, 5, 5, 3, 0, 0}));
}

TEST_F(BackdropTest, StripesBlendOverTheFillWithTruncation) {
  Compose(1920, 1080, {});
  // (111 * 41 + 22 * 214) / 255 = 36.3: one horizontal stripe along row 1 of the lattice.
  EXPECT_EQ(Grey(60, 90), 36);
  EXPECT_EQ(Grey(60, 150), 22);  // between stripes: the fill
  // The stripes pass through every node centre, where three of them cross.
  EXPECT_GT(Grey(135, 90), 36);
}

TEST_F(BackdropTest, HorizontalAndDiagonalEdgesAreThreeLinesWithALightCentre) {
  Compose(1920, 1080, {{4, 2}, {5, 2}, {5, 3}, {4, 3}, {6, 4}});
  // Horizontal (4, 2)-(5, 2): outer lines one pixel above and below.
  EXPECT_EQ(Grey(585, 239), 100);
  EXPECT_EQ(Grey(585, 240), 200);
  EXPECT_EQ(Grey(585, 241), 100);
  // Diagonals (5, 2)-(5, 3), (5, 2)-(4, 3) and (5, 3)-(6, 4): outer lines left and right.
  const std::pair<std::int64_t, std::int64_t> midpoints[] = {{697, 315}, {622, 315}, {772, 465}};
  for (const auto& [x, y] : midpoints) {
    const std::int64_t centreX = CentreLineX(y, x - 4, x + 4);
    ASSERT_NE(centreX, -1) << "no edge near " << x << ", " << y;
    EXPECT_EQ(Grey(centreX - 1, y), 100);
    EXPECT_EQ(Grey(centreX + 1, y), 100);
  }
}

TEST_F(BackdropTest, OnlyLatticeNeighboursAreJoined) {
  Compose(1920, 1080, {{5, 2}, {6, 3}});
  EXPECT_EQ(CentreLineX(315, 760, 785), -1);
}

TEST_F(BackdropTest, EdgesOfTheFirstAndLastColumns) {
  // On 2560 x 1440 the whole grid is on screen: the origin is (-230, -120).
  Compose(2560, 1440, {{0, 2}, {1, 2}, {14, 3}, {14, 4}, {13, 5}, {13, 6}});
  EXPECT_EQ(Grey(305, 420), 200) << "column 1 draws the edge to column 0";
  EXPECT_EQ(CentreLineX(645, 2355, 2380), -1) << "column 14 draws no diagonal";
  EXPECT_NE(CentreLineX(945, 2205, 2230), -1) << "column 13 draws its diagonal";
}

TEST_F(BackdropTest, PictureSitsAtThePictureOffsetsAndAMissingOneKeepsTheOldBackdrop) {
  WriteBmp("images/2.jpg", SolidImage(1920, 1080, 0xFFC80000));  // read by content, not by name
  Compose(2560, 1440, {});
  const std::int64_t y = 200;
  EXPECT_LT(Grey(319, y), 60) << "left of the picture: the fill";
  EXPECT_GT(Grey(320, y), 140) << "the picture starts at x 320";
  EXPECT_GT(Grey(2239, y), 140);
  EXPECT_LT(Grey(2240, y), 60);

  // Level 2 wants images/3.jpg, which is missing: the previous level's whole captured backdrop is
  // drawn in its place, at the picture offsets.
  Compose(2560, 1440, {}, 2);
  EXPECT_LT(Grey(320, y), 60);
  EXPECT_GT(Grey(320 + 320, y + 180), 140);
}

// A damaged JPEG gives no picture, even though the rows before the damage decode: the level shows
// what a missing picture shows, with no strip of the damaged one left on the backdrop.
TEST_F(BackdropTest, ADamagedPictureLeavesNoPartOfItOnTheBackdrop) {
  std::vector<std::uint8_t> samples;
  for (int index = 0; index < 1920 * 1080; ++index) {
    samples.insert(samples.end(), {250, 250, 250});
  }
  std::vector<std::uint8_t> damaged = EncodeJpeg(1920, 1080, 3, samples, 90);
  // A run of one bits in the middle of the coded data is no Huffman code: the decoder stops there.
  std::fill(damaged.begin() + static_cast<long>(damaged.size() / 2),
            damaged.begin() + static_cast<long>(damaged.size() / 2 + 64), 0xFE);
  WriteBytes("images/2.jpg", damaged);
  Compose(1920, 1080, {});
  EXPECT_LT(Grey(100, 20), 60) << "the top rows decoded before the damage are not kept";
  EXPECT_LT(Grey(100, 1000), 60);
}

}  // namespace
