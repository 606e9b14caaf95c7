// board_test.cpp: board geometry on several displays, neighbours, and the level set-up.
#include <cstdint>
#include <ostream>
#include <utility>
#include <vector>

#include "model/board.h"
#include "model/formed_level.h"
#include "model/links.h"
#include "tests/model/model_fixture.h"

namespace {

// Compares the model's shared globals with numbers worked out by hand. The tests of pixel
// positions call InitBoardGeometry first, since the board's origin and every NodeCentre result
// depend on the display size. The set-up tests run SetUpBoard and then read back the slots, the
// placement grid and the nodes.
struct DisplayCase {
  std::int64_t width;
  std::int64_t height;
  std::int64_t originX;
  std::int64_t originY;
  ScreenPoint centreOf11;  // NodeCentre(1, 1)
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// DisplayCase; otherwise a failure prints the case as raw bytes.
void PrintTo(const DisplayCase& c, std::ostream* os) {
  *os << c.width << "x" << c.height;
}

class GeometryTest : public ModelTest, public ::testing::WithParamInterface<DisplayCase> {};

TEST_P(GeometryTest, OriginTruncatesTowardZeroAndMovesTheBoardWithTheDisplay) {
  const DisplayCase& c = GetParam();
  InitBoardGeometry(c.width, c.height);
  EXPECT_EQ(BoardOrigin.OriginX, c.originX);
  EXPECT_EQ(BoardOrigin.OriginY, c.originY);
  const ScreenPoint centre = NodeCentre(1, 1);
  EXPECT_EQ(centre.x, c.centreOf11.x);
  EXPECT_EQ(centre.y, c.centreOf11.y);
}

// The expected origin x fits 90 - (width - 1920) / 2: for 1367, half of -553 truncates to -276 and
// gives 366, where rounding down would give 367. In each case origin plus centre comes to (225,
// 150).
INSTANTIATE_TEST_SUITE_P(Displays, GeometryTest,
                         ::testing::Values(DisplayCase{1920, 1080, 90, 60, {135, 90}},
                                           DisplayCase{2560, 1440, -230, -120, {455, 270}},
                                           DisplayCase{1367, 768, 366, 216, {-141, -66}},
                                           DisplayCase{2561, 1081, -230, 60, {455, 90}}));

TEST_F(ModelTest, NodeCentresStepByRowParity) {
  InitBoardGeometry(1920, 1080);
  // The centres fit x = 150 * column + 75 * (row % 2) - 90 and y = 150 * row - 60, so (12, 7)
  // gives 1785 and 990. In row -1 the C++ remainder is -1, which shifts the node left to -165.
  const std::vector<std::pair<GridCell, ScreenPoint>> cases = {
      {{0, 0}, {-90, -60}},   {{1, 1}, {135, 90}},     {{13, 2}, {1860, 240}},
      {{12, 7}, {1785, 990}}, {{14, 9}, {2085, 1290}}, {{0, -1}, {-165, -210}},
  };
  for (const auto& [cell, centre] : cases) {
    const ScreenPoint actual = NodeCentre(cell.column, cell.row);
    EXPECT_EQ(actual.x, centre.x) << cell.column << "," << cell.row;
    EXPECT_EQ(actual.y, centre.y) << cell.column << "," << cell.row;
  }
}

TEST_F(ModelTest, ArmOffsetsSitAtTheSixArmBitsOnly) {
  InitBoardGeometry(1920, 1080);
  const std::vector<std::pair<std::int64_t, ScreenPoint>> arms = {
      {1, {8, -55}},  {2, {28, -12}},   {4, {10, 25}},
      {8, {-32, 26}}, {16, {-60, -12}}, {32, {-32, -55}},
  };
  ArmOffsetTables expected;
  for (const auto& [bit, offset] : arms) {
    expected.dx[bit] = offset.x;
    expected.dy[bit] = offset.y;
  }
  // Whole tables are compared, so a stray offset at an index other than the six bits fails too.
  EXPECT_EQ(ArmOffsetTable.dx, expected.dx);
  EXPECT_EQ(ArmOffsetTable.dy, expected.dy);
}

struct NeighbourCase {
  std::int64_t bit;
  GridCell fromEvenRow;  // from (5, 2)
  GridCell fromOddRow;   // from (5, 3)
  std::int64_t partner;
};

TEST_F(ModelTest, NeighboursDependOnRowParity) {
  // Odd rows stand half a step to the right, so an up-right arm keeps its column from row 2 but
  // adds one from row 3.
  const NeighbourCase cases[] = {
      {1, {5, 1}, {6, 2}, 8}, {2, {6, 2}, {6, 3}, 16}, {4, {5, 3}, {6, 4}, 32},
      {8, {4, 3}, {5, 4}, 1}, {16, {4, 2}, {4, 3}, 2}, {32, {4, 1}, {5, 2}, 4},
  };
  for (const NeighbourCase& c : cases) {
    const GridCell even = NeighbourCell(5, 2, c.bit);
    const GridCell odd = NeighbourCell(5, 3, c.bit);
    EXPECT_EQ(std::pair(even.column, even.row), std::pair(c.fromEvenRow.column, c.fromEvenRow.row))
        << "arm " << c.bit;
    EXPECT_EQ(std::pair(odd.column, odd.row), std::pair(c.fromOddRow.column, c.fromOddRow.row))
        << "arm " << c.bit;
    EXPECT_EQ(PartnerBit(c.bit), c.partner);
  }
  EXPECT_EQ(PartnerBit(64), 0);
}

TEST_F(ModelTest, SetUpBuildsThePlacementGridFromTheLevel) {
  // Two records on (4, 4): the later mask stays. Records outside the 17 x 12 grid keep their slot
  // but enter no cell; (16, 11) is the far corner and is entered; mask 0 reads as a free cell.
  SetUpBoard({{4, 4, 2},
              {4, 4, 16},
              {-1, 4, 8},
              {16, 11, 4},
              {17, 0, 1},
              {0, 12, 1},
              {3, 3, 0},
              {6, 6, -56}});
  // Cells are stored column by column, twelve to a column, so (16, 11) is index 203, the last. (0,
  // 12) would land on index 12, the cell of (1, 0), so each coordinate needs its own range check.
  std::array<std::int8_t, PlacementColumns * PlacementRows> expected{};
  expected[4 * 12 + 4] = 16;
  expected[16 * 12 + 11] = 4;
  expected[6 * 12 + 6] = -56;
  EXPECT_EQ(PlacementGrid, expected);
  EXPECT_EQ(PieceCount(), 8);
  EXPECT_EQ(Slot(1), (SlotValues{4, 4, 2}));
  EXPECT_EQ(Slot(3), (SlotValues{-1, 4, 8}));
  EXPECT_TRUE(IsNode(4, 4));
}

TEST_F(ModelTest, SetUpReplacesTheWholePerLevelState) {
  SetUpBoard({{1, 1, 2}, {2, 1, 16}, {5, 5, 1}});
  CarryState = {true, 4};
  GlowPulse = {7, -2};
  FormedTimer = {true, 1234};
  // This is the cell of (0, 0), where neither level has a piece, so only clearing the whole grid
  // removes the 9.
  PlacementGrid[0] = 9;

  SetUpBoard({{3, 3, 4}});
  EXPECT_FALSE(CarryState.carrying);
  EXPECT_EQ(GlowPulse.value, 20);
  EXPECT_EQ(GlowPulse.step, 2);
  EXPECT_FALSE(FormedTimer.formed);
  EXPECT_EQ(PieceCount(), 1);
  EXPECT_EQ(Slot(2), SlotValues{});
  EXPECT_EQ(Slot(3), SlotValues{});
  EXPECT_EQ(PlacementGrid[0], 0);
  EXPECT_FALSE(IsNode(1, 1));
  EXPECT_TRUE(IsNode(3, 3));
}

}  // namespace
