// level_files_test.cpp: level and progress files written to disk and read back through the game.
#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "model/board.h"
#include "model/level_files.h"
#include "tests/model/model_fixture.h"
#include "tests/support/process_limits.h"

namespace {

using Bytes = std::vector<std::uint8_t>;

// Writes level and progress files byte by byte, loads them through the game's own functions and
// compares the globals they fill. A level file is 150 node cells, a count byte and three bytes per
// piece for column, row and mask; a progress file is one 32-bit number. Tables of cases drive the
// parameterised tests, with short, overlong and negative input among them. The last group makes
// saving fail and checks that what stood on disk survives.
struct LevelFileCase {
  std::string name;
  Bytes file;
  std::vector<std::pair<std::size_t, std::int8_t>> nodeCells;  // every other cell must be 0
  std::int64_t count;
  std::vector<SlotValues> records;  // slots 1.. ; every later slot must be empty
};

// Offsets must stay below length, as the vector is indexed unchecked; a length under 150 makes a
// file that ends inside the cells.
Bytes Cells(std::vector<std::pair<std::size_t, std::uint8_t>> set, std::size_t length = 150) {
  Bytes bytes(length, 0);
  for (auto [offset, value] : set) {
    bytes[offset] = value;
  }
  return bytes;
}

Bytes Concat(Bytes head, const Bytes& tail) {
  head.insert(head.end(), tail.begin(), tail.end());
  return head;
}

// Bytes missing from the end read as 0: with a count of 3 and seven bytes after it, the third
// record gets column 7, and row and mask 0. Bytes beyond the counted records are ignored, like the
// two 99s. Fields are signed, so 200 becomes -56.
std::vector<LevelFileCase> LevelFileCases() {
  return {
      {"complete, cell (3, 7) at offset 37 and (14, 9) at 149",
       Concat(Cells({{37, 1}, {149, 1}}), {2, 3, 7, 2, 14, 9, 63, 99, 99}),
       {{37, 1}, {149, 1}},
       2,
       {{3, 7, 2}, {14, 9, 63}}},
      {"short inside the cells", Cells({{12, 1}, {29, 1}}, 30), {{12, 1}, {29, 1}}, 0, {}},
      {"short inside the records",
       Concat(Cells({}), {3, 1, 2, 4, 5, 6, 32, 7}),
       {},
       3,
       {{1, 2, 4}, {5, 6, 32}, {7, 0, 0}}},
      {"count byte 128 reads negative, no records",
       Concat(Cells({}), {128, 1, 1, 1}),
       {},
       -128,
       {}},
      {"count byte 255 reads -1", Concat(Cells({}), {255, 1, 1, 1}), {}, -1, {}},
      {"cells 2 and 255 are stored but are no nodes",
       Cells({{0, 2}, {1, 255}, {2, 1}}),
       {{0, 2}, {1, -1}, {2, 1}},
       0,
       {}},
      {"out-of-range and negative fields are stored as read",
       Concat(Cells({}), {3, 255, 4, 2, 20, 3, 4, 16, 11, 200}),
       {},
       3,
       {{-1, 4, 2}, {20, 3, 4}, {16, 11, -56}}},
      {"empty file", {}, {}, 0, {}},
  };
}

void PrintTo(const LevelFileCase& c, std::ostream* os) {
  *os << c.name;
}

class LevelFileTest : public ModelTest, public ::testing::WithParamInterface<LevelFileCase> {};

TEST_P(LevelFileTest, ReadsCellsCountAndRecordsAsSignedBytes) {
  const LevelFileCase& c = GetParam();
  WriteBytes("levels/puzzle_4", c.file);
  LoadLevelFile(4);

  std::array<std::int8_t, 150> expectedCells{};
  for (auto [offset, value] : c.nodeCells) {
    expectedCells[offset] = value;
  }
  EXPECT_EQ(NodeGrid, expectedCells);
  EXPECT_EQ(PieceCount(), c.count);
  // Runs to the full capacity rather than to the count, so that a stray record in a later slot is
  // caught. Slots count from 1, the records from 0.
  for (std::int64_t slot = 1; slot <= PieceCapacity; ++slot) {
    const SlotValues expected =
        slot <= static_cast<std::int64_t>(c.records.size()) ? c.records[slot - 1] : SlotValues{};
    EXPECT_EQ(Slot(slot), expected) << "slot " << slot;
  }
}

INSTANTIATE_TEST_SUITE_P(Files, LevelFileTest, ::testing::ValuesIn(LevelFileCases()),
                         CaseName<LevelFileCase>);

TEST_F(ModelTest, NodeCellsAreReadColumnByColumn) {
  WriteBytes("levels/puzzle_1", Cells({{37, 1}, {149, 1}}));
  LoadLevelFile(1);
  EXPECT_TRUE(IsNode(3, 7));
  EXPECT_TRUE(IsNode(14, 9));
  // The offset is column * 10 + row, so (7, 3) would hit the node at 37 if the two were swapped.
  // (15, 9) and (-1, 0) would be offsets 159 and -10, outside the grid, and must answer false.
  EXPECT_FALSE(IsNode(7, 3));
  EXPECT_FALSE(IsNode(15, 9));
  EXPECT_FALSE(IsNode(-1, 0));
}

TEST_F(ModelTest, MissingLevelFileLeavesTheLevelEmpty) {
  // Level 1 leaves a node and a piece behind, so the checks below show that setting up level 2
  // clears them although it has no file.
  WriteBytes("levels/puzzle_1", LevelFileBytes({{2, 2}}, {{2, 2, 1}}));
  LevelProgress = 1;
  SetUpLevelModel();
  LevelProgress = 2;
  SetUpLevelModel();
  EXPECT_EQ(NodeGrid, decltype(NodeGrid){});
  EXPECT_EQ(PieceCount(), 0);
  EXPECT_EQ(Slot(1), SlotValues{});
  EXPECT_EQ(PlacementGrid, decltype(PlacementGrid){});
}

TEST_F(ModelTest, LevelFileNamesUseSignedDecimal) {
  EXPECT_EQ(LevelFilePath(1), "levels/puzzle_1");
  EXPECT_EQ(LevelFilePath(12), "levels/puzzle_12");
  EXPECT_EQ(LevelFilePath(0), "levels/puzzle_0");
  EXPECT_EQ(LevelFilePath(-3), "levels/puzzle_-3");
}

TEST_F(ModelTest, LevelCountStopsAtTheFirstGap) {
  CountLevelFiles();
  EXPECT_EQ(LevelCount, 0);
  for (const int level : {1, 2, 3, 4, 5, 7}) {
    // Empty files are enough, because the count goes by whether a file exists. Level 6 is left
    // out, so 7 is not reached and the count is 5.
    WriteBytes(LevelFilePath(level), {});
  }
  CountLevelFiles();
  EXPECT_EQ(LevelCount, 5);
}

struct ProgressReadCase {
  std::string name;
  // Absent and empty differ: no file gives level 1, while an empty file reads as 0.
  std::optional<Bytes> file;
  std::int64_t expected;
};

void PrintTo(const ProgressReadCase& c, std::ostream* os) {
  *os << c.name;
}

class ProgressReadTest : public ModelTest,
                         public ::testing::WithParamInterface<ProgressReadCase> {};

TEST_P(ProgressReadTest, ReadsASignedLittleEndianInt32) {
  if (GetParam().file) {
    WriteBytes(ProgressFilePath, *GetParam().file);
  }
  // A value that no case expects, so a read that leaves LevelProgress alone fails.
  LevelProgress = 99;
  ReadProgressFile();
  EXPECT_EQ(LevelProgress, GetParam().expected);
}

// Missing bytes count as 0 and the low byte comes first: {0x34, 0x12} gives 0x1234. Three 0xFF
// bytes stay positive, 0xFFFFFF, because the sign bit is in the fourth.
INSTANTIATE_TEST_SUITE_P(
    Files, ProgressReadTest,
    ::testing::Values(ProgressReadCase{"absent", std::nullopt, 1},
                      ProgressReadCase{"three", Bytes{3, 0, 0, 0}, 3},
                      ProgressReadCase{"minus one", Bytes{0xFF, 0xFF, 0xFF, 0xFF}, -1},
                      ProgressReadCase{"little endian", Bytes{0x04, 0x03, 0x02, 0x01}, 0x01020304},
                      ProgressReadCase{"lowest", Bytes{0, 0, 0, 0x80}, -2147483648LL},
                      ProgressReadCase{"short", Bytes{0x34, 0x12}, 0x1234},
                      ProgressReadCase{"short high byte", Bytes{0xFF, 0xFF, 0xFF}, 0xFFFFFF},
                      ProgressReadCase{"empty", Bytes{}, 0},
                      ProgressReadCase{"extra bytes ignored", Bytes{9, 0, 0, 0, 7, 7}, 9}),
    CaseName<ProgressReadCase>);

struct ProgressWriteCase {
  std::int64_t progress;
  Bytes bytes;
  std::int64_t readBack;
};

void PrintTo(const ProgressWriteCase& c, std::ostream* os) {
  *os << c.progress;
}

class ProgressWriteTest : public ModelTest,
                          public ::testing::WithParamInterface<ProgressWriteCase> {};

TEST_P(ProgressWriteTest, StoresExactlyTheLow32Bits) {
  WriteBytes(ProgressFilePath, Bytes(10, 0xAA));  // a longer file is replaced, not overwritten
  LevelProgress = GetParam().progress;
  WriteProgressFile();
  EXPECT_EQ(ReadBytes(ProgressFilePath), GetParam().bytes);
  ReadProgressFile();
  EXPECT_EQ(LevelProgress, GetParam().readBack);
}

// 0x100000005 loses its bit 32 and is stored as 5; 0x80000000 fits the four bytes but comes back
// as -2147483648.
INSTANTIATE_TEST_SUITE_P(Files, ProgressWriteTest,
                         ::testing::Values(ProgressWriteCase{7, {7, 0, 0, 0}, 7},
                                           ProgressWriteCase{300, {0x2C, 1, 0, 0}, 300},
                                           ProgressWriteCase{-1, {0xFF, 0xFF, 0xFF, 0xFF}, -1},
                                           ProgressWriteCase{0x100000005LL, {5, 0, 0, 0}, 5},
                                           ProgressWriteCase{
                                               0x80000000LL, {0, 0, 0, 0x80}, -2147483648LL}));

struct ProgressWriteFailureCase {
  std::string name;
  // Runs after a good file is saved and before the state on disk is recorded, so what it leaves
  // behind is what the failed writes must preserve.
  std::function<void()> damage;
  rlim_t sizeLimit;  // bytes a file may grow to; RLIM_INFINITY for none
  std::string line;  // said on standard error
};

void PrintTo(const ProgressWriteFailureCase& c, std::ostream* os) {
  *os << c.name;
}

// The file's bytes, or nothing for a folder.
Bytes ProgressBytes() {
  // A missing file gives no bytes either, since is_regular_file then answers false; the test
  // compares the file type as well to tell the two apart.
  return std::filesystem::is_regular_file(ProgressFilePath) ? ReadBytes(ProgressFilePath) : Bytes{};
}

class ProgressWriteFailureTest : public ModelTest,
                                 public ::testing::WithParamInterface<ProgressWriteFailureCase> {};

// Whatever fails, the game goes on with the progress saved before, and says so once.
TEST_P(ProgressWriteFailureTest, KeepsTheOldFileAndSaysSoOnce) {
  WriteBytes(ProgressFilePath, {3, 0, 0, 0});
  GetParam().damage();
  const auto before = std::filesystem::status(ProgressFilePath).type();
  const Bytes bytesBefore = ProgressBytes();
  StandardErrorCapture standardError;
  {
    FileSizeLimit limit(GetParam().sizeLimit);
    LevelProgress = 4;
    WriteProgressFile();
    LevelProgress = 5;
    // A second failed save, with another number: the exact comparison of the captured text below
    // would catch a repeated message.
    WriteProgressFile();
  }
  EXPECT_EQ(LevelProgress, 5);
  EXPECT_EQ(std::filesystem::status(ProgressFilePath).type(), before);
  EXPECT_EQ(ProgressBytes(), bytesBefore);
  EXPECT_EQ(standardError.Text(), GetParam().line + "\n");
}

// Each case fails at a different step, named in its message: without the folder the file cannot be
// created, a limit of 2 bytes cuts off the four-byte number, and a folder at the target blocks
// only the final replacement. The system's own error wording is part of the expected text.
INSTANTIATE_TEST_SUITE_P(
    Files, ProgressWriteFailureTest,
    ::testing::Values(
        ProgressWriteFailureCase{
            "no levels folder", [] { std::filesystem::remove_all("levels"); }, RLIM_INFINITY,
            "Quorvane: progress could not be saved in levels/level (creating: No such file or "
            "directory); the game goes on."},
        ProgressWriteFailureCase{
            "disk full half way", [] {}, 2,
            "Quorvane: progress could not be saved in levels/level (writing: File too large); "
            "the game goes on."},
        ProgressWriteFailureCase{
            "a folder in its place",
            [] {
              // create_directory fails while a regular file has the name, so the file goes first.
              std::filesystem::remove(ProgressFilePath);
              std::filesystem::create_directory(ProgressFilePath);
            },
            RLIM_INFINITY,
            "Quorvane: progress could not be saved in levels/level (replacing the old file: Is a "
            "directory); the game goes on."}),
    CaseName<ProgressWriteFailureCase>);

}  // namespace
