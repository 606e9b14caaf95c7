// Drawing the play field: bars, arms, glows, bodies, the hover ring, the carried piece and the
// frame.
#include "render/play_field.h"

#include <gtest/gtest.h>

#include <map>

#include "frame_parts/asset_catalogue.h"
#include "frame_parts/input_sample.h"
#include "frame_parts/screen_layout.h"
#include "model/board.h"
#include "model/carrying.h"
#include "model/level_files.h"
#include "model/links.h"
#include "platform/headless/headless.h"
#include "platform/platform.h"
#include "render/backdrop.h"
#include "screens/play_loop.h"
#include "tests/support/game_folder.h"

namespace {

// Drives the board drawing with flat coloured sprites on a headless screen and reads single pixels
// back to tell which sprite landed where, and in which order. The fixture loads the sprites and
// geometry once per test; each board then goes through a level file into the global model before
// the passes draw it. Two tests leave the screen out and check the numbers of the glow's pulse
// alone. The last test runs the real play loop on scripted input and compares whole captured
// frames.
constexpr std::uint32_t DarkBody = 0xFF0A0AC8;
// No sprite colour here is black: black is transparent in a sprite file, and it is also what the
// screen is cleared to, so a black pixel means nothing was drawn.
constexpr std::uint32_t LightBody = 0xFFFAFA0A;
constexpr std::uint32_t DarkArm = 0xFF640064;
constexpr std::uint32_t LitArm = 0xFFFA0000;
constexpr std::uint32_t Bar = 0xFF0000FA;
constexpr std::uint32_t GlowColour = 0xFF00FA00;
constexpr std::uint32_t Ring = 0xFFFAFAFA;
constexpr std::uint32_t Cursor = 0xFFC86432;

// The narrowing casts keep the low eight bits of each shift and drop the alpha: 0xFFC86432 gives
// (200, 100, 50).
Rgb ColourOf(std::uint32_t argb) {
  return {static_cast<std::uint8_t>(argb >> 16), static_cast<std::uint8_t>(argb >> 8),
          static_cast<std::uint8_t>(argb)};
}

testing::AssertionResult PixelIs(std::int64_t x, std::int64_t y, Rgb expected) {
  const Rgb actual = headless::PixelAt(x, y);
  if (actual.red == expected.red && actual.green == expected.green &&
      actual.blue == expected.blue) {
    return testing::AssertionSuccess();
  }
  // The int{} conversions make the channels print as numbers; a std::uint8_t would be streamed as
  // a character.
  return testing::AssertionFailure()
         << "pixel (" << x << ", " << y << ") is (" << int{actual.red} << ", " << int{actual.green}
         << ", " << int{actual.blue} << "), expected (" << int{expected.red} << ", "
         << int{expected.green} << ", " << int{expected.blue} << ")";
}

// A colour blended once over black at an alpha.
Rgb OverBlack(std::uint32_t argb, int alpha) {
  // Integer division truncates, as the expected blend does: Bar at alpha 200 has blue 250 * 200 /
  // 255 = 196, and Ring at 120 has 117 in each channel.
  const Rgb colour = ColourOf(argb);
  return {static_cast<std::uint8_t>(colour.red * alpha / 255),
          static_cast<std::uint8_t>(colour.green * alpha / 255),
          static_cast<std::uint8_t>(colour.blue * alpha / 255)};
}

// Every sprite is a solid rectangle of its own colour, so a pixel tells what was drawn there.
class PlayFieldTest : public testing::Test {
 protected:
  void SetUp() override {
    // Comes first because a reset drops loaded sprites.
    headless::Reset();
    // The sizes decide which test pixels belong to one sprite alone. A body of 88 reaches about 44
    // pixels from its node, so a probe at 47 is past it but still on a 20-pixel arm drawn from 28.
    const std::map<int, Image> sprites = {
        {SpriteId::BodyDark, SolidImage(88, 88, DarkBody)},
        {SpriteId::BodyLight, SolidImage(88, 88, LightBody)},
        {SpriteId::ArmDarkHorizontal, SolidImage(20, 20, DarkArm)},
        {SpriteId::ArmDarkFalling, SolidImage(20, 20, DarkArm)},
        {SpriteId::ArmDarkRising, SolidImage(20, 20, DarkArm)},
        {SpriteId::ArmLitHorizontal, SolidImage(20, 20, LitArm)},
        {SpriteId::ArmLitFalling, SolidImage(20, 20, LitArm)},
        {SpriteId::ArmLitRising, SolidImage(20, 20, LitArm)},
        {SpriteId::BarHorizontal, SolidImage(150, 20, Bar)},
        {SpriteId::BarFalling, SolidImage(88, 150, Bar)},
        {SpriteId::BarRising, SolidImage(89, 150, Bar)},
        {SpriteId::Glow, SolidImage(30, 30, GlowColour)},
        {SpriteId::HoverRing, SolidImage(116, 116, Ring)},
        {SpriteId::Pointer, SolidImage(10, 10, Cursor)},
    };
    for (const auto& [spriteId, image] : sprites) {
      const std::string path = "images/sprite" + std::to_string(spriteId) + ".bmp";
      WriteBmp(path, image);
      LoadSprite(spriteId, path);
    }
    ComputeScreenLayout(1920, 1080);
    InitBoardGeometry(1920, 1080);
  }

  // Loads a level of these pieces, each on a node, and draws both board passes on a black screen.
  void DrawBoard(const std::vector<PieceRecord>& pieces) {
    LoadBoard(pieces);
    // Bars and glows blend with what is below them, so pixels left by an earlier board in the same
    // test would change the result.
    ClearScreen({0, 0, 0});
    DrawBoardPasses();
  }

  // Sets up the model without drawing, for tests that must change something between loading and
  // drawing. The file and both level numbers have to be in place before SetUpLevelModel. The latch
  // is global, so it is cleared for each board.
  void LoadBoard(const std::vector<PieceRecord>& pieces) {
    WriteBytes(LevelFilePath(1), LevelFileBytes(NodesUnder(pieces), pieces));
    LevelProgress = 1;
    LevelCount = 1;
    SetUpLevelModel();
    ClickLatch = false;
  }

  TemporaryGameFolder folder_;
};

TEST_F(PlayFieldTest, HorizontalLinkShowsOneBarLitArmsWithGlowAndLightBodies) {
  DrawBoard({{4, 2, 2}, {5, 2, 16}});
  const ScreenPoint left = NodeCentre(4, 2);
  EXPECT_EQ(CompleteCount, 2);
  // At 70 pixels only the bar is there: the left glow ends at 49 and the right one starts at 78.
  // One blend gives blue 196; a second would raise it to about 238.
  EXPECT_TRUE(PixelIs(left.x + 70, left.y + 5, OverBlack(Bar, 200))) << "bar drawn once";
  // The arm covers rows -12 to 7 and the glow rows -24 to 5, so row 6 shows the arm without the
  // glow.
  EXPECT_TRUE(PixelIs(left.x + 47, left.y + 6, ColourOf(LitArm))) << "arm over the bar";
  // The glow over arm 2 blends at the pulse's value (20 at the level's start) over the lit arm.
  EXPECT_TRUE(PixelIs(left.x + 47, left.y, {250 * 235 / 255, 250 * 20 / 255, 0}));
  EXPECT_TRUE(PixelIs(left.x, left.y, ColourOf(LightBody)));
  EXPECT_TRUE(PixelIs(left.x + 150, left.y, ColourOf(LightBody)));
}

TEST_F(PlayFieldTest, ArmTowardAFreeNodeIsDarkWithoutGlowAndItsPieceStaysDark) {
  DrawBoard({{4, 2, 2}});
  const ScreenPoint centre = NodeCentre(4, 2);
  EXPECT_EQ(CompleteCount, 0);
  // Row 0 lies inside the area a glow would cover, so the unmixed arm colour also proves that no
  // glow was drawn.
  EXPECT_TRUE(PixelIs(centre.x + 47, centre.y, ColourOf(DarkArm)));
  EXPECT_TRUE(PixelIs(centre.x + 70, centre.y + 5, {0, 0, 0})) << "no bar";
  EXPECT_TRUE(PixelIs(centre.x, centre.y, ColourOf(DarkBody)));
}

TEST_F(PlayFieldTest, DiagonalLinksEachShowOneBarFromTheirLeftHandPiece) {
  struct Case {
    const char* name;
    std::vector<PieceRecord> pieces;
    std::int64_t dx;  // a pixel only the bar covers, from the left-hand piece's centre
    std::int64_t dy;
  };
  // Odd rows sit half a cell (75 pixels) further right, so the column of a diagonal neighbour
  // depends on the row's parity: rising from (5, 3) leads to column 6, from (5, 2) to column 5.
  // The left-hand piece comes first because the offsets are measured from it.
  const Case cases[] = {
      {"rising, odd row", {{5, 3, 1}, {6, 2, 8}}, 60, -100},
      {"rising, even row", {{5, 2, 1}, {5, 1, 8}}, 60, -100},
      {"falling, even row", {{4, 2, 4}, {4, 3, 32}}, 20, 60},
      {"falling, odd row", {{4, 3, 4}, {5, 4, 32}}, 20, 60},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    DrawBoard(c.pieces);
    const ScreenPoint centre = NodeCentre(c.pieces[0].column, c.pieces[0].row);
    EXPECT_EQ(CompleteCount, 2);
    EXPECT_TRUE(PixelIs(centre.x + c.dx, centre.y + c.dy, OverBlack(Bar, 200)));
  }
}

TEST_F(PlayFieldTest, ArmsAndTheirGlowsLandAtTheirOffsetsFromTheNode) {
  // One-pixel sprites, the glow at full alpha: each pixel below is exactly where one sprite's
  // top-left corner was drawn. The piece stands on (4, 2), whose centre is (510, 240) on this
  // display; its partner stands on the node the arm points to, with the arm pointing back.
  for (const int sprite : {SpriteId::BodyDark, SpriteId::BodyLight}) {
    // The same file is rewritten for each sprite, so every write must be followed by its load
    // before the next one.
    WriteBmp("images/dot.bmp", SolidImage(1, 1, DarkBody));
    LoadSprite(sprite, "images/dot.bmp");
  }
  WriteBmp("images/dot.bmp", SolidImage(1, 1, GlowColour));
  LoadSprite(SpriteId::Glow, "images/dot.bmp");
  for (const int sprite :
       {SpriteId::ArmDarkHorizontal, SpriteId::ArmDarkFalling, SpriteId::ArmDarkRising}) {
    WriteBmp("images/dot.bmp", SolidImage(1, 1, DarkArm));
    LoadSprite(sprite, "images/dot.bmp");
  }
  for (const int sprite :
       {SpriteId::ArmLitHorizontal, SpriteId::ArmLitFalling, SpriteId::ArmLitRising}) {
    WriteBmp("images/dot.bmp", SolidImage(1, 1, LitArm));
    LoadSprite(sprite, "images/dot.bmp");
  }
  struct Case {
    std::int64_t bit;
    PieceRecord partner;
    ScreenPoint arm;
    ScreenPoint glow;
  };
  // The bits run clockwise from the upper right, and a partner's bit is the opposite one: 1 with
  // 8, 2 with 16, 4 with 32. For arm 1 the corner (518, 185) is (8, -55) from the node, and its
  // glow (506, 173) is (-4, -67).
  const Case cases[] = {
      {1, {4, 1, 8}, {518, 185}, {506, 173}},  {2, {5, 2, 16}, {538, 228}, {530, 216}},
      {4, {4, 3, 32}, {520, 265}, {508, 255}}, {8, {3, 3, 1}, {478, 266}, {464, 256}},
      {16, {3, 2, 2}, {450, 228}, {438, 216}}, {32, {3, 1, 4}, {478, 185}, {466, 173}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE("arm " + std::to_string(c.bit));
    DrawBoard({{4, 2, c.bit}});
    EXPECT_TRUE(PixelIs(c.arm.x, c.arm.y, ColourOf(DarkArm))) << "unlinked";
    EXPECT_TRUE(PixelIs(c.glow.x, c.glow.y, {0, 0, 0})) << "no glow";
    LoadBoard({{4, 2, c.bit}, c.partner});
    // Must follow LoadBoard, since setting up a level puts the pulse back to 20; DrawBoard would
    // leave no room for this. At 255 the glow hides what is under it.
    GlowPulse.value = 255;
    ClearScreen({0, 0, 0});
    DrawBoardPasses();
    EXPECT_TRUE(PixelIs(c.arm.x, c.arm.y, ColourOf(LitArm))) << "linked";
    EXPECT_TRUE(PixelIs(c.glow.x, c.glow.y, ColourOf(GlowColour))) << "its glow";
  }
}

TEST_F(PlayFieldTest, HoverRingMarksOccupiedNodesOnly) {
  LoadBoard({{4, 2, 2}});
  const ScreenPoint occupied = NodeCentre(4, 2);
  const ScreenPoint free = NodeCentre(6, 2);
  ClearScreen({0, 0, 0});
  DrawHoverRing(free.x, free.y);
  EXPECT_TRUE(PixelIs(free.x - 57, free.y - 57, {0, 0, 0}));
  // The mouse is well off the centre, yet the ring must surround the node: a ring centred on the
  // mouse would not reach the pixel checked next.
  DrawHoverRing(occupied.x + 59, occupied.y - 59);
  EXPECT_TRUE(PixelIs(occupied.x - 57, occupied.y - 57, OverBlack(Ring, 120)));
}

TEST_F(PlayFieldTest, CarriedPieceIsDarkAndCentredOnTheMouse) {
  // The piece starts out linked, so its light body and lit arm must both turn dark once it is
  // carried.
  DrawBoard({{4, 2, 2}, {5, 2, 16}});
  const ScreenPoint centre = NodeCentre(4, 2);
  ClickStep(centre.x, centre.y, true);
  ASSERT_TRUE(CarryState.carrying);
  ClearScreen({0, 0, 0});
  DrawCarriedPiece(1000, 500);
  EXPECT_TRUE(PixelIs(1000, 500, ColourOf(DarkBody)));
  // The arm is drawn at (28, -12) from the mouse, and adding 19 reaches the last pixel of its
  // 20-pixel square, below where a glow would end.
  EXPECT_TRUE(PixelIs(1000 + 28 + 19, 500 - 12 + 19, ColourOf(DarkArm))) << "arm 2, never lit";
  EXPECT_TRUE(PixelIs(1000 + 47, 500, ColourOf(DarkArm))) << "no glow";
}

TEST(GlowPulseTest, PulseRunsBetweenSixAndThirtyShowingEachTurnTwice) {
  GlowPulse = {};
  std::vector<std::int64_t> values;
  for (int frame = 0; frame < 30; ++frame) {
    AdvanceGlowPulse();
    values.push_back(GlowPulse.value);
  }
  // The 13 even values from 6 to 30 each appear twice per cycle, so it repeats after 26 frames:
  // the 27th value is 22 again, like the first.
  const std::vector<std::int64_t> expected = {22, 24, 26, 28, 30, 30, 28, 26, 24, 22,
                                              20, 18, 16, 14, 12, 10, 8,  6,  6,  8,
                                              10, 12, 14, 16, 18, 20, 22, 24, 26, 28};
  EXPECT_EQ(values, expected);
}

// A rest stands in for many frames at once: the pulse must stand where that many single steps
// would have left it, from anywhere on its cycle and from a pulse set off it by hand.
TEST(GlowPulseTest, CatchingUpOnFramesEqualsSteppingThemOneByOne) {
  // Covers both directions at each turning point, odd values that never meet the limits exactly,
  // values outside the range and a step of zero.
  const std::vector<GlowPulseValues> starts = {{20, 2}, {30, 2}, {30, -2}, {6, -2},  {6, 2},
                                               {5, 2},  {7, -2}, {29, 2},  {255, 2}, {0, 0}};
  // Half a cycle is 13 frames and a whole one 26, so the counts fall on these and next to them,
  // where an error of one frame would show.
  const std::vector<std::int64_t> frameCounts = {0, 1, 12, 13, 25, 26, 27, 52, 61, 1000, 123457};
  for (const GlowPulseValues& start : starts) {
    for (const std::int64_t frames : frameCounts) {
      GlowPulse = start;
      for (std::int64_t frame = 0; frame < frames; ++frame) {
        AdvanceGlowPulse();
      }
      const GlowPulseValues stepped = GlowPulse;
      GlowPulse = start;
      AdvanceGlowPulseBy(frames);
      EXPECT_EQ(GlowPulse.value, stepped.value)
          << "from " << start.value << "/" << start.step << " after " << frames << " frames";
      // The value alone is not enough: 30 occurs with either step, and the next frames differ.
      EXPECT_EQ(GlowPulse.step, stepped.step)
          << "from " << start.value << "/" << start.step << " after " << frames << " frames";
    }
  }
}

// Only a frame with a glow changes without input; the board passes say whether they drew one.
TEST_F(PlayFieldTest, GlowShowsExactlyWhileSomeArmIsLinked) {
  struct Case {
    const char* board;
    std::vector<PieceRecord> pieces;
    bool glow;
  };
  // In the third board the second piece points at the first, whose own arm points up and right: a
  // link needs both arms. Boards with a glow come before boards without, so an answer left over
  // from an earlier drawing would fail.
  const std::vector<Case> cases = {
      {"two linked pieces", {{4, 2, 2}, {5, 2, 16}}, true},
      {"arms toward free nodes", {{4, 2, 2}, {6, 2, 16}}, false},
      {"arms that miss each other", {{4, 2, 1}, {5, 2, 16}}, false},
      {"a link among unlinked pieces", {{2, 2, 4}, {4, 2, 2}, {5, 2, 16}}, true},
      {"pieces without arms", {{4, 2, 0}, {5, 2, 0}}, false},
  };
  for (const Case& each : cases) {
    DrawBoard(each.pieces);
    EXPECT_EQ(GlowShowing(), each.glow) << each.board;
  }
}

TEST_F(PlayFieldTest, FrameOfALiftShowsTheRingThePieceAtTheMouseAndTheCursorOnTop) {
  // The third piece keeps the level from being formed, which would ignore the press.
  LoadBoard({{4, 2, 2}, {5, 2, 16}, {8, 2, 2}});
  // LoadBoard only fills the model; the play loop also needs the backdrop composed for this level.
  ComposeLevelBackdrop(LevelProgress, LevelCount);
  MouseButtonLatch.left = false;
  const ScreenPoint centre = NodeCentre(4, 2);
  std::map<std::int64_t, Image> frames;
  // Each frame is copied under its number, counted from 1, so frames can be compared after the
  // loop has ended.
  headless::SetFrameObserver(
      [&frames](const Image& frame, std::int64_t number) { frames[number] = frame; });
  // The steps feed one frame each: hovering in frame 1, the press that lifts the piece in frame 2,
  // and the released button in frame 3.
  headless::Hover(centre.x, centre.y);
  headless::Hold(centre.x, centre.y);
  headless::Hover(centre.x, centre.y);
  headless::PressEscape();
  EXPECT_EQ(RunPlayLoop(), PlayLoopOutcome::Escape);
  // The keyboard is sampled before the pointer in a play frame, so Escape pressed with the fourth
  // step is seen by the fifth frame.
  ASSERT_EQ(frames.size(), 5u);

  // Masks off the alpha byte, so the colour constants need the same mask. Using at() makes a
  // missing frame throw.
  auto pixel = [&frames](std::int64_t frame, std::int64_t x, std::int64_t y) {
    const Image& image = frames.at(frame);
    return image.pixels[static_cast<std::size_t>(y * image.width + x)] & 0xFFFFFF;
  };
  const std::int64_t ringX = centre.x - 57;
  const std::int64_t ringY = centre.y - 57;
  // The ring blends over the composed backdrop, so frames are compared with each other instead of
  // with a fixed colour.
  EXPECT_EQ(pixel(2, ringX, ringY), pixel(1, ringX, ringY)) << "ring still drawn in the lift";
  EXPECT_NE(pixel(3, ringX, ringY), pixel(1, ringX, ringY)) << "no ring over the empty node";
  EXPECT_EQ(pixel(2, centre.x, centre.y), Cursor & 0xFFFFFF) << "cursor on top";
  // 20 pixels right and down is past the 10-pixel cursor and clear of arm 2, but still on the
  // body.
  EXPECT_EQ(pixel(2, centre.x + 20, centre.y + 20), DarkBody & 0xFFFFFF) << "carried body";
  EXPECT_EQ(pixel(1, centre.x + 20, centre.y + 20), LightBody & 0xFFFFFF);
  EXPECT_EQ(pixel(2, centre.x + 150, centre.y), DarkBody & 0xFFFFFF) << "neighbour lost its link";
  EXPECT_EQ(pixel(1, centre.x + 150, centre.y), LightBody & 0xFFFFFF);
}

}  // namespace
