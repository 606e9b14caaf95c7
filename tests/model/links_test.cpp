// links_test.cpp: which arms link and which pieces are complete, on a table of small boards.
#include <cstdint>
#include <ostream>
#include <string>
#include <vector>

#include "model/board.h"
#include "model/level_files.h"
#include "model/link_rule.h"
#include "model/links.h"
#include "tests/model/model_fixture.h"

namespace {

// Checks when neighbouring arms link, when a piece is complete and when a board is formed. The
// table's boards go through SetUpBoard and then EvaluateBoard, which leaves its results in the
// globals CompleteFlags and CompleteCount; the LinkRule tests hand the rule functions a Placement
// or plain counts directly. Arms are mask bits that link only in the pairs 1 and 8, 2 and 16, 4
// and 32. The column a slanting arm reaches depends on the row: arm 1 leads from (5, 4) to (5, 3),
// but from (5, 3) to (6, 2).
struct BoardCase {
  std::string name;
  std::vector<PieceRecord> pieces;
  std::vector<bool> complete;  // expected CompleteFlags for slots 1..
  bool carrying = false;
};

// Records fill the slots from 1 in list order. In the duplicate case slot 1 has mask 4, but its
// cell ends up holding 2 from the later record; that arm links with the 16 on (6, 4), so both
// slots are complete.
std::vector<BoardCase> BoardCases() {
  return {
      {"horizontal pair", {{5, 4, 2}, {6, 4, 16}}, {true, true}},
      {"rising pair from an even row", {{5, 4, 1}, {5, 3, 8}}, {true, true}},
      {"rising pair from an odd row", {{5, 3, 1}, {6, 2, 8}}, {true, true}},
      {"rising arm on an odd row misses the even-row partner",
       {{5, 3, 1}, {5, 2, 8}},
       {false, false}},
      {"falling pair from an even row", {{5, 4, 4}, {5, 5, 32}}, {true, true}},
      {"falling pair from an odd row", {{5, 3, 4}, {6, 4, 32}}, {true, true}},
      {"arm toward a free node", {{5, 4, 2}}, {false}},
      {"neighbour without the partner arm", {{5, 4, 2}, {6, 4, 8}}, {false, false}},
      {"arm off the left edge of the grid", {{0, 4, 16}}, {false}},
      {"arm off the top edge of the grid", {{0, 0, 32}}, {false}},
      {"neighbour beyond the last column still links", {{14, 4, 2}, {15, 4, 16}}, {true, true}},
      {"neighbour one below the last row still links", {{3, 9, 8}, {3, 10, 1}}, {true, true}},
      {"complete among incomplete neighbours",
       {{4, 4, 2 | 1}, {5, 4, 2 | 16}, {6, 4, 16 | 4}},
       {false, true, false}},
      {"six linked arms",
       {{5, 4, 63}, {5, 3, 8}, {6, 4, 16}, {5, 5, 32}, {4, 5, 1}, {4, 4, 2}, {4, 3, 4}},
       {true, true, true, true, true, true, true}},
      {"duplicate records both show the later mask",
       {{5, 4, 4}, {5, 4, 2}, {6, 4, 16}},
       {true, true, true}},
      {"mask 0 is never complete and reads as free", {{5, 4, 0}, {4, 4, 2}}, {false, false}},
      {"bits 64 and 128 are no arms", {{5, 4, 64 | 2}, {6, 4, 16}}, {true, true}},
      // Slot 1 is stale while carrying: it names a cell that now holds another piece's arms.
      {"carry slot skipped", {{5, 4, 2}, {5, 4, 2}, {6, 4, 16}}, {false, true, true}, true},
  };
}

// GoogleTest finds this by argument-dependent lookup, so it must stay in BoardCase's namespace.
void PrintTo(const BoardCase& c, std::ostream* os) {
  *os << c.name;
}

class LinkTest : public ModelTest, public ::testing::WithParamInterface<BoardCase> {};

TEST_P(LinkTest, CompletesExactlyThePiecesWhoseArmsAllLink) {
  const BoardCase& c = GetParam();
  SetUpBoard(c.pieces);
  // Must be set before EvaluateBoard, which then skips slot 1. In the carrying case slot 1 would
  // otherwise pass too, as its cell holds a linked arm 2, and the count would be 3 instead of 2.
  CarryState.carrying = c.carrying;
  EvaluateBoard();
  std::int64_t expectedCount = 0;
  for (std::size_t i = 0; i < c.complete.size(); ++i) {
    EXPECT_EQ(CompleteFlags[i + 1], c.complete[i]) << "slot " << i + 1;
    expectedCount += c.complete[i] ? 1 : 0;
  }
  EXPECT_EQ(CompleteCount, expectedCount);
}

INSTANTIATE_TEST_SUITE_P(Boards, LinkTest, ::testing::ValuesIn(BoardCases()), CaseName<BoardCase>);

TEST_F(ModelTest, LinksAreMutualAndOnlyPresentArmsLink) {
  // Arm 4 of (5, 4) reaches (5, 5), which has arm 1 but not the partner 32, so it is present
  // without being linked. Arm 1 of (5, 5) in turn reaches (6, 4), which lacks 8.
  SetUpBoard({{5, 4, 2 | 4}, {6, 4, 16}, {5, 5, 1}});
  for (const std::int64_t bit : ArmEvaluationOrder) {
    const ArmState arm = EvaluateArm(5, 4, bit);
    EXPECT_EQ(arm.present, bit == 2 || bit == 4) << "arm " << bit;
    EXPECT_EQ(arm.linked, bit == 2) << "arm " << bit;
  }
  EXPECT_TRUE(EvaluateArm(6, 4, 16).linked);
  EXPECT_FALSE(EvaluateArm(5, 5, 1).linked);
  EXPECT_FALSE(EvaluateArm(-1, 4, 2).present);
  EXPECT_FALSE(EvaluateArm(5, 40, 2).present);
}

// The pure rule on placements written cell by cell: the piece judged stands on (5, 4) with its own
// mask `mask`; the cell there and the one to its right hold `here` and `right`.
TEST(LinkRule, PieceIsCompleteWithANonZeroMaskAndAtLeastOneArmAllLinked) {
  struct Case {
    std::int64_t mask;
    std::int8_t here;
    std::int8_t right;
    bool complete;
  };
  // The piece's own mask only has to be non-zero: mask 4 passes because the cell's arm 2 meets 16.
  // Mask 64 fails because its cell has no arm at all, and cell 2 | 1 fails because arm 1 finds
  // nothing.
  const Case cases[] = {
      {2, 2, 16, true},      {2, 2, 0, false},   {0, 2, 16, false},
      {64, 64, 16, false},   {66, 66, 16, true}, {4, 2, 16, true},  // the cell's arms count
      {2, 2 | 1, 16, false},
  };
  for (const Case& c : cases) {
    Placement placement{};
    // Cells are stored column by column, 12 rows each, so (5, 4) is index 64 and its right
    // neighbour is index 76.
    placement[5 * 12 + 4] = c.here;
    placement[6 * 12 + 4] = c.right;
    EXPECT_EQ(EvaluatePiece(placement, 5, 4, c.mask).complete, c.complete)
        << "mask " << c.mask << ", cell " << int{c.here} << ", right " << int{c.right};
  }
}

TEST(LinkRule, ArmsReachTheWholeSeventeenByTwelvePlacementAndNothingBeyond) {
  Placement placement{};
  placement[15 * 12 + 11] = 2;
  placement[16 * 12 + 11] = 16;
  EXPECT_TRUE(EvaluateArm(placement, 15, 11, 2).linked);
  EXPECT_TRUE(EvaluateArm(placement, 16, 11, 16).linked);
  EXPECT_FALSE(EvaluateArm(placement, 16, 11, 2).linked) << "column 17 reads as empty";
  // The last cell is 16 * 12 + 11 = 203. Column 17 would give index 215, row 12 index 204 and
  // column -1 index -12, so coordinates must be checked before indexing.
  EXPECT_EQ(MaskAt(placement, 17, 11), 0);
  EXPECT_EQ(MaskAt(placement, 16, 12), 0);
  EXPECT_EQ(MaskAt(placement, -1, 0), 0);
}

TEST(LinkRule, BoardIsFormedWhenEveryPieceIsCompleteAndNoneIsCarried) {
  struct Case {
    std::int64_t complete;
    std::int64_t pieces;
    bool carrying;
    bool formed;
  };
  // The counts must be equal: with "at least" instead, 0 complete of -2 pieces would count as
  // formed.
  const Case cases[] = {
      {0, 0, false, true},  // a board without pieces
      {2, 2, false, true}, {1, 2, false, false}, {2, 2, true, false}, {0, -2, false, false},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(BoardFormed(c.complete, c.pieces, c.carrying), c.formed)
        << c.complete << " of " << c.pieces << (c.carrying ? ", carrying" : "");
  }
}

TEST_F(ModelTest, NegativeCountHasNoSlots) {
  std::vector<std::uint8_t> bytes = LevelFileBytes({{5, 4}}, {});
  // The piece count follows the 15 * 10 = 150 node cells and is a signed byte, so 0xFE means -2.
  // The record appended next would put a piece on (5, 4) if the byte were read as 254.
  bytes[150] = 0xFE;
  bytes.insert(bytes.end(), {5, 4, 2});
  WriteBytes("levels/puzzle_1", bytes);
  LevelProgress = 1;
  SetUpLevelModel();
  EvaluateBoard();
  EXPECT_EQ(PieceCount(), -2);
  EXPECT_EQ(CompleteCount, 0);
  EXPECT_EQ(PlacementCell(5, 4), 0);
}

}  // namespace
