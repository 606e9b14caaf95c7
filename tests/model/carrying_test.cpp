// carrying_test.cpp: lifting, putting down and swapping pieces with scripted presses.
#include <cstdint>
#include <optional>
#include <vector>

#include "model/asset_numbers.h"
#include "model/board.h"
#include "model/carrying.h"
#include "model/formed_level.h"
#include "model/links.h"
#include "platform/headless/headless.h"
#include "platform/platform.h"
#include "tests/model/model_fixture.h"

namespace {

// Slots 1..3 stand in a row; (3, 3) and (5, 5) are free nodes; (6, 6) is no node.
constexpr PieceRecord PieceA{2, 2, 2};
constexpr PieceRecord PieceB{3, 2, 16 | 2};
constexpr PieceRecord PieceC{4, 2, 16};

SlotValues Values(const PieceRecord& piece) {
  return {piece.column, piece.row, piece.mask};
}

class CarryingTest : public ModelTest {
 protected:
  void SetUp() override {
    ModelTest::SetUp();
    SetUpBoard({PieceA, PieceB, PieceC}, {{3, 3}, {5, 5}});
    // The sound of a moved piece, at a rate of its own that the first play keeps.
    WriteBytes("sfx/1.wav", MakeWav(22050));
    LoadSound(SoundId::PieceMoved, "sfx/1.wav");
  }

  // One frame's click steps with the mouse over the centre of (column, row).
  static void FrameAt(std::int64_t column, std::int64_t row, bool leftHeld) {
    const ScreenPoint centre = NodeCentre(column, row);
    FrameAtPixel(centre.x, centre.y, leftHeld);
  }
  static void FrameAtPixel(std::int64_t x, std::int64_t y, bool leftHeld) {
    ReleaseClickLatch(leftHeld);
    ClickStep(x, y, leftHeld);
  }
  // A fresh press over (column, row), then the release in the next frame.
  static void ClickAt(std::int64_t column, std::int64_t row) {
    FrameAt(column, row, true);
    FrameAt(column, row, false);
  }
  static std::size_t SoundsPlayed() { return headless::SoundLog().size(); }
};

TEST_F(CarryingTest, LiftEmptiesTheNodeAndRefillsTheSlotFromSlotOne) {
  FrameAt(3, 2, true);
  EXPECT_TRUE(CarryState.carrying);
  EXPECT_EQ(CarryState.carriedMask, PieceB.mask);
  EXPECT_EQ(PlacementCell(3, 2), 0);
  EXPECT_EQ(Slot(1), (SlotValues{0, 0, 0}));
  EXPECT_EQ(Slot(2), Values(PieceA));
  EXPECT_EQ(Slot(3), Values(PieceC));
  // The freed node unlinks its neighbours in the same frame.
  EXPECT_FALSE(EvaluateArm(2, 2, 2).linked);
  EXPECT_FALSE(EvaluateArm(4, 2, 16).linked);
  // Sound 0 is played first, at its file's rate, and only then set to 12000 samples per second.
  ASSERT_EQ(SoundsPlayed(), 1u);
  EXPECT_EQ(headless::SoundLog()[0].soundId, SoundId::PieceMoved);
  EXPECT_EQ(headless::SoundLog()[0].rate, 22050);
  EXPECT_EQ(headless::SoundRate(SoundId::PieceMoved), 12000);
}

TEST_F(CarryingTest, LiftingSlotOneMovesNoOtherSlot) {
  FrameAt(2, 2, true);
  EXPECT_EQ(Slot(1), (SlotValues{0, 0, 0}));
  EXPECT_EQ(Slot(2), Values(PieceB));
  EXPECT_EQ(Slot(3), Values(PieceC));
}

TEST_F(CarryingTest, PutDownOnAFreeNodeTakesSlotOne) {
  ClickAt(3, 2);
  ClickAt(3, 3);
  EXPECT_FALSE(CarryState.carrying);
  EXPECT_EQ(Slot(1), (SlotValues{3, 3, PieceB.mask}));
  EXPECT_EQ(Slot(2), Values(PieceA));
  EXPECT_EQ(Slot(3), Values(PieceC));
  EXPECT_EQ(PlacementCell(3, 3), PieceB.mask);
  EXPECT_EQ(PlacementCell(3, 2), 0);
  ASSERT_EQ(SoundsPlayed(), 2u);
  EXPECT_EQ(headless::SoundLog()[1].rate, 12000);
}

TEST_F(CarryingTest, PieceGoesBackOnTheNodeItWasLiftedFrom) {
  ClickAt(3, 2);
  ClickAt(3, 2);
  EXPECT_FALSE(CarryState.carrying);
  EXPECT_EQ(Slot(1), Values(PieceB));
  EXPECT_EQ(Slot(2), Values(PieceA));
  EXPECT_EQ(PlacementCell(3, 2), PieceB.mask);
  EXPECT_TRUE(EvaluateArm(2, 2, 2).linked);
}

TEST_F(CarryingTest, PutDownOnAnOccupiedNodeSwaps) {
  ClickAt(3, 2);
  ClickAt(4, 2);
  EXPECT_TRUE(CarryState.carrying);
  EXPECT_EQ(CarryState.carriedMask, PieceC.mask);
  EXPECT_EQ(Slot(1), Values(PieceC));  // the displaced piece, now carried
  EXPECT_EQ(Slot(2), Values(PieceA));
  EXPECT_EQ(Slot(3), (SlotValues{4, 2, PieceB.mask}));
  EXPECT_EQ(PlacementCell(4, 2), PieceB.mask);
  EXPECT_EQ(SoundsPlayed(), 2u);

  // Swapping back on the same node: slot 1 still names that node, but only slots 2..n are the
  // piece standing there.
  ClickAt(4, 2);
  EXPECT_EQ(CarryState.carriedMask, PieceB.mask);
  EXPECT_EQ(Slot(1), (SlotValues{4, 2, PieceB.mask}));
  EXPECT_EQ(Slot(3), Values(PieceC));
  EXPECT_EQ(PlacementCell(4, 2), PieceC.mask);

  ClickAt(3, 2);  // the carried piece goes down on the free node
  EXPECT_FALSE(CarryState.carrying);
  EXPECT_EQ(Slot(1), Values(PieceB));
  EXPECT_EQ(Slot(3), Values(PieceC));
  EXPECT_EQ(SoundsPlayed(), 4u);
}

TEST_F(CarryingTest, PressesThatHitNoUsablePositionChangeNothing) {
  ClickAt(3, 3);                 // a free node with nothing carried
  ClickAt(6, 6);                 // no node, nothing carried
  FrameAtPixel(285, 240, true);  // between two nodes of a row
  FrameAtPixel(285, 240, false);
  EXPECT_FALSE(CarryState.carrying);
  EXPECT_EQ(SoundsPlayed(), 0u);

  ClickAt(3, 2);
  ClickAt(6, 6);  // carrying over a position that is no node
  EXPECT_TRUE(CarryState.carrying);
  EXPECT_EQ(Slot(1), (SlotValues{0, 0, 0}));
  EXPECT_EQ(PlacementCell(6, 6), 0);
  EXPECT_EQ(SoundsPlayed(), 1u);
}

struct LatchFrame {
  std::int64_t column;
  std::int64_t row;
  bool leftHeld;
  bool carryingAfter;
};

TEST_F(CarryingTest, APressActsOnceUntilTheButtonIsSeenUp) {
  const std::vector<LatchFrame> frames = {
      {6, 6, true, false},                        // a press over empty space is spent...
      {3, 2, true, false},                        // ...so dragging onto a piece lifts nothing
      {3, 2, false, false},                       // released
      {3, 2, true, true},                         // a new press lifts
      {3, 2, true, true},                         // held: not put down again
      {3, 3, true, true},                         // held over a free node: still carried
      {3, 3, false, true},  {3, 3, true, false},  // a new press puts it down
  };
  for (std::size_t i = 0; i < frames.size(); ++i) {
    FrameAt(frames[i].column, frames[i].row, frames[i].leftHeld);
    EXPECT_EQ(CarryState.carrying, frames[i].carryingAfter) << "frame " << i;
  }
  EXPECT_EQ(SoundsPlayed(), 2u);
}

TEST_F(CarryingTest, PressesAreIgnoredWhileTheLevelIsFormed) {
  FormedTimer.formed = true;
  FrameAt(3, 2, true);
  EXPECT_FALSE(CarryState.carrying);
  EXPECT_FALSE(ClickLatch);
  // The same press, still held when the level is no longer formed, is acted on then.
  FormedTimer.formed = false;
  FrameAt(3, 2, true);
  EXPECT_TRUE(CarryState.carrying);
}

TEST_F(CarryingTest, TheHitBoxIsStrictlyWithinSixtyPixels) {
  struct Offset {
    std::int64_t dx;
    std::int64_t dy;
    bool hits;
  };
  const Offset offsets[] = {
      {0, 0, true},    {59, 0, true},   {-59, 0, true},  {0, 59, true},   {0, -59, true},
      {59, -59, true}, {60, 0, false},  {-60, 0, false}, {0, 60, false},  {0, -60, false},
      {60, 60, false}, {59, 60, false}, {74, 0, false},  {-75, 0, false},
  };
  const ScreenPoint centre = NodeCentre(3, 2);
  for (const Offset& offset : offsets) {
    const std::optional<GridCell> cell =
        GridPositionUnderMouse(centre.x + offset.dx, centre.y + offset.dy);
    EXPECT_EQ(cell.has_value(), offset.hits) << offset.dx << "," << offset.dy;
    if (cell) {
      EXPECT_EQ(cell->column, 3);
      EXPECT_EQ(cell->row, 2);
    }
  }
  FrameAtPixel(centre.x + 60, centre.y, true);
  EXPECT_FALSE(CarryState.carrying);
}

TEST_F(CarryingTest, EveryGridPositionIsFoundAtItsCentre) {
  InitBoardGeometry(2560, 1440);
  for (std::int64_t column = 0; column < GridColumns; ++column) {
    for (std::int64_t row = 0; row < GridRows; ++row) {
      const ScreenPoint centre = NodeCentre(column, row);
      const std::optional<GridCell> cell = GridPositionUnderMouse(centre.x, centre.y);
      ASSERT_TRUE(cell.has_value());
      EXPECT_EQ(cell->column, column);
      EXPECT_EQ(cell->row, row);
    }
  }
}

TEST_F(CarryingTest, AnOccupiedCellWithNoSlotIsLeftAlone) {
  SetPlacementCell(5, 5, 4);  // a cell no slot stands on
  ClickAt(5, 5);
  EXPECT_FALSE(CarryState.carrying);
  EXPECT_EQ(PlacementCell(5, 5), 4);

  ClickAt(3, 2);
  ClickAt(5, 5);  // no slot 2..n to swap with
  EXPECT_TRUE(CarryState.carrying);
  EXPECT_EQ(CarryState.carriedMask, PieceB.mask);
  EXPECT_EQ(Slot(1), (SlotValues{0, 0, 0}));
  EXPECT_EQ(PlacementCell(5, 5), 4);
  EXPECT_EQ(SoundsPlayed(), 1u);
}

}  // namespace
