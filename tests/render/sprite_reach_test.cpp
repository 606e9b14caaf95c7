// The safe area's reach of each piece sprite is exactly where the play field draws it: every sprite
// of the built game, at every arm, drawn on the headless backend, must cover the box the level
// library reckons with, no pixel more or less.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "frame_parts/asset_catalogue.h"
#include "frame_parts/screen_layout.h"
#include "level_library/safe_area.h"
#include "model/board.h"
#include "model/carrying.h"
#include "model/level_files.h"
#include "model/screen_geometry.h"
#include "platform/headless/headless.h"
#include "platform/platform.h"
#include "render/play_field.h"
#include "tests/support/drawn_box.h"
#include "tests/support/game_folder.h"

namespace {

// The sprites a piece is drawn with; the link bars lie between two pieces and are left black.
const std::vector<int> PieceSprites = {
    SpriteId::BodyDark,       SpriteId::BodyLight,     SpriteId::ArmDarkHorizontal,
    SpriteId::ArmDarkFalling, SpriteId::ArmDarkRising, SpriteId::ArmLitHorizontal,
    SpriteId::ArmLitFalling,  SpriteId::ArmLitRising,  SpriteId::Glow,
    SpriteId::HoverRing,      SpriteId::BarHorizontal, SpriteId::BarFalling,
    SpriteId::BarRising};
const std::set<int> Bodies = {SpriteId::BodyDark, SpriteId::BodyLight};
const std::set<int> Arms = {SpriteId::ArmDarkHorizontal, SpriteId::ArmDarkFalling,
                            SpriteId::ArmDarkRising,     SpriteId::ArmLitHorizontal,
                            SpriteId::ArmLitFalling,     SpriteId::ArmLitRising};
constexpr std::uint32_t Shown = 0xFFC8C8C8;
constexpr std::uint32_t Hidden = 0xFF000000;  // black is transparent in a sprite file
constexpr GridCell Middle{7, 4};
constexpr int ArmBits[] = {1, 2, 4, 8, 16, 32};

PixelBox Union(PixelBox a, PixelBox b) {
  return {std::min(a.left, b.left), std::min(a.top, b.top), std::max(a.right, b.right),
          std::max(a.bottom, b.bottom)};
}

PixelBox Around(ScreenPoint centre, PixelBox reach) {
  return Moved(reach, centre.x, centre.y);
}

// Each sprite keeps the size of the built game's own file, and becomes a solid block: in one
// colour where `shown` names it, else fully transparent, so the drawn pixels are its whole box.
class SpriteReachTest : public testing::Test {
 protected:
  void SetUp() override {
    headless::Reset();
    ComputeScreenLayout(ReferenceWidth, ReferenceHeight);
    InitBoardGeometry(ReferenceWidth, ReferenceHeight);
  }

  void ShowOnly(const std::set<int>& shown) {
    for (const int spriteId : PieceSprites) {
      LoadSprite(spriteId, std::string(QUORVANE_GAME_DIR) + "/" + SpritePath(spriteId));
      const std::int64_t width = SpriteWidth(spriteId);
      const std::int64_t height = SpriteHeight(spriteId);
      ASSERT_GT(width, 0) << SpritePath(spriteId);
      FreeSprite(spriteId);
      const std::string path = "images/solid" + std::to_string(spriteId) + ".bmp";
      WriteBmp(path, SolidImage(width, height, shown.count(spriteId) != 0 ? Shown : Hidden));
      LoadSprite(spriteId, path);
    }
  }

  // Draws a level of these pieces (each on a node) with the hover ring over `ringAt`, or none,
  // on a black screen, and gives the box of what was drawn.
  std::optional<PixelBox> Drawn(const std::vector<PieceRecord>& pieces,
                                std::optional<GridCell> ringAt = std::nullopt) {
    WriteBytes(LevelFilePath(1), LevelFileBytes(NodesUnder(pieces), pieces));
    LevelProgress = 1;
    LevelCount = 1;
    SetUpLevelModel();
    ClickLatch = false;
    ClearScreen({0, 0, 0});
    DrawBoardPasses();
    if (ringAt) {
      const ScreenPoint centre = NodeCentre(ringAt->column, ringAt->row);
      DrawHoverRing(centre.x, centre.y);
    }
    return BoxDifferingFrom(headless::Framebuffer(), 0, 0, ReferenceHeight - 1);
  }

  TemporaryGameFolder folder_;
};

TEST_F(SpriteReachTest, BodyAndHoverRingCoverTheirReach) {
  const ScreenPoint centre = NodeCentre(Middle.column, Middle.row);
  ShowOnly(Bodies);
  EXPECT_EQ(Drawn({{Middle.column, Middle.row, 63}}), Around(centre, BodyReach()));
  ShowOnly({SpriteId::HoverRing});
  EXPECT_EQ(Drawn({{Middle.column, Middle.row, 63}}, Middle), Around(centre, HoverRingReach()));
}

TEST_F(SpriteReachTest, EveryArmCoversItsReach) {
  const ScreenPoint centre = NodeCentre(Middle.column, Middle.row);
  ShowOnly(Arms);
  for (const int bit : ArmBits) {
    EXPECT_EQ(Drawn({{Middle.column, Middle.row, bit}}), Around(centre, ArmReach(bit)))
        << "arm " << bit;
  }
}

// A lit arm's glow, drawn over both ends of a link, covers the glow reach of each end.
TEST_F(SpriteReachTest, EveryGlowCoversItsReach) {
  ShowOnly({SpriteId::Glow});
  for (const int bit : ArmBits) {
    const GridCell other = NeighbourCell(Middle.column, Middle.row, bit);
    const int partner = static_cast<int>(PartnerBit(bit));
    const PixelBox expected =
        Union(Around(NodeCentre(Middle.column, Middle.row), GlowReach(bit)),
              Around(NodeCentre(other.column, other.row), GlowReach(partner)));
    EXPECT_EQ(Drawn({{Middle.column, Middle.row, bit}, {other.column, other.row, partner}}),
              expected)
        << "arm " << bit;
  }
}

// All of a piece's sprites together, as the safe area reckons a piece.
TEST_F(SpriteReachTest, WholePieceCoversTheSpritesReach) {
  std::set<int> all(PieceSprites.begin(), PieceSprites.end());
  all.erase(SpriteId::BarHorizontal);
  all.erase(SpriteId::BarFalling);
  all.erase(SpriteId::BarRising);
  ShowOnly(all);
  EXPECT_EQ(Drawn({{Middle.column, Middle.row, 63}}, Middle),
            Around(NodeCentre(Middle.column, Middle.row), SpritesReach()));
}

}  // namespace
