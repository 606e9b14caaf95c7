// level_format_test.cpp: the level source text and the binary level file, read back as written.
#include <gtest/gtest.h>

#include "level_library/level_file.h"
#include "level_library/level_sources.h"
#include "level_library/level_text.h"

namespace {

// Start differs from solved only in where mask 16 sits: (8, 4) instead of (7, 4), with (7, 4) left
// free. A mix-up of the two grids therefore shows up in the comparisons.
LevelSource SmallLevel() {
  LevelSource level;
  level.name = "Two lights";
  level.solved[{6, 4}] = 2;
  level.solved[{7, 4}] = 16;
  level.solved[{8, 4}] = FreeNode;
  level.start[{6, 4}] = 2;
  level.start[{7, 4}] = FreeNode;
  level.start[{8, 4}] = 16;
  return level;
}

TEST(LevelFormat, TextRoundTripKeepsNameAndBothGrids) {
  const LevelSource level = SmallLevel();
  const Outcome<LevelSource> parsed = ParseLevelText(FormatLevelText(level, "a comment"));
  // ASSERT ends the test here, because the lines below read through the parsed value.
  ASSERT_TRUE(parsed.ok()) << parsed.reason();
  EXPECT_EQ(parsed->name, "Two lights");
  EXPECT_EQ(parsed->solved, level.solved);
  EXPECT_EQ(parsed->start, level.start);
}

TEST(LevelFormat, LevelFileHasTheGameLayout) {
  const std::vector<std::uint8_t> bytes = EncodeLevelFile(SmallLevel().start);
  // 150 node bytes (15 columns of 10 rows), one count byte, then three bytes for each of the two
  // pieces: 157 in all. A wrong size must stop the test before the indexing below.
  ASSERT_EQ(bytes.size(), 151u + 3 * 2);
  EXPECT_EQ(bytes[6 * 10 + 4], 1);  // node (6, 4), column by column
  EXPECT_EQ(bytes[7 * 10 + 4], 1);
  // Byte 46 is node (4, 6), which is absent. Swapping column and row would set it for (6, 4).
  EXPECT_EQ(bytes[4 * 10 + 6], 0);
  EXPECT_EQ(bytes[150], 2);
  // Pieces in column order: (6, 4) mask 2, then (8, 4) mask 16.
  const std::vector<std::uint8_t> records(bytes.begin() + 151, bytes.end());
  EXPECT_EQ(records, (std::vector<std::uint8_t>{6, 4, 2, 8, 4, 16}));
}

TEST(LevelFormat, EveryShippedLevelSurvivesCompileAndDecompile) {
  for (int level = 1; level <= ShippedLevelCount; ++level) {
    const Outcome<LevelSource> parsed = LoadLevelSource(ShippedLevelSource(level));
    ASSERT_TRUE(parsed.ok()) << parsed.reason();
    const Outcome<Board> decoded = DecodeLevelFile(EncodeLevelFile(parsed->start));
    ASSERT_TRUE(decoded.ok()) << "level " << level << ": " << decoded.reason();
    EXPECT_EQ(*decoded, parsed->start) << "level " << level;
    // The binary file is built from the start grid alone, so the solved grid is checked through
    // the text.
    const Outcome<LevelSource> again = ParseLevelText(FormatLevelText(*parsed));
    ASSERT_TRUE(again.ok());
    EXPECT_EQ(again->start, parsed->start);
    EXPECT_EQ(again->solved, parsed->solved);
  }
}

TEST(LevelFormat, DecodeRejectsMalformedFiles) {
  const std::vector<std::uint8_t> good = EncodeLevelFile(SmallLevel().start);
  struct Case {
    const char* what;
    std::vector<std::uint8_t> bytes;
  };
  std::vector<Case> cases;
  cases.push_back({"short header", {good.begin(), good.begin() + 100}});
  // The count still says two pieces, but the second record has only two of its three bytes.
  cases.push_back({"truncated record", {good.begin(), good.end() - 1}});
  // Each call alters one byte in a fresh copy, so every case below has a single fault.
  auto changed = [&](std::size_t at, std::uint8_t value) {
    std::vector<std::uint8_t> bytes = good;
    bytes[at] = value;
    return bytes;
  };
  cases.push_back({"node byte 2", changed(3, 2)});
  // 200 read as a signed byte is -56.
  cases.push_back({"negative count", changed(150, 200)});
  // Byte 151 is the first piece's column: (6, 4) becomes (3, 4), where no node exists.
  cases.push_back({"piece off the nodes", changed(151, 3)});
  cases.push_back({"mask 0", changed(153, 0)});
  cases.push_back({"mask 64", changed(153, 64)});
  // Byte 154 is the second piece's column: 8 becomes 6, landing on the first piece at (6, 4).
  cases.push_back({"two pieces on a node", changed(154, 6)});
  for (const Case& c : cases) {
    EXPECT_FALSE(DecodeLevelFile(c.bytes).ok()) << c.what;
  }
  // The unchanged bytes must decode, or the refusals above would prove nothing.
  EXPECT_TRUE(DecodeLevelFile(good).ok());
}

TEST(LevelFormat, ParserReportsBadText) {
  const std::string good = FormatLevelText(SmallLevel());
  // The replacements edit copies and need their search text present: if find fails, replace throws
  // std::out_of_range.
  const std::string cases[] = {
      "name: x\n",                                          // no start grid
      good.substr(0, good.size() - 40),                     // a grid cut short
      std::string(good).replace(good.find("16"), 2, "64"),  // mask out of range
      std::string(good).replace(good.find(" o"), 2, " x"),  // unknown position
  };
  for (const std::string& text : cases) {
    const Outcome<LevelSource> parsed = ParseLevelText(text);
    EXPECT_FALSE(parsed.ok());
    EXPECT_FALSE(parsed.reason().empty());
  }
}

}  // namespace
