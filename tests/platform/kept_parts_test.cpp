// kept_parts_test.cpp: the changing areas of a cycle of looks, grouped into parts and stacked in
// each look's pixmap: every area is kept once, where its part's copy puts it back, within the
// memory allowed.
#include "platform/sdl/speedups/kept_parts.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

namespace {

constexpr int Looks = 13;

std::int64_t Bytes(const KeptLayout& layout) {
  return std::int64_t{Looks} * layout.width * layout.height * 4;
}

bool Inside(const SDL_Rect& inner, const SDL_Rect& outer) {
  return inner.x >= outer.x && inner.y >= outer.y && inner.x + inner.w <= outer.x + outer.w &&
         inner.y + inner.h <= outer.y + outer.h;
}

// Each area in exactly one part, inside that part's bounds, and the parts' rows in the pixmap
// apart from one another and inside it.
void ExpectEveryAreaKeptOnce(const std::vector<SDL_Rect>& areas, std::vector<KeptPart> parts) {
  const std::vector<KeptPart> asGrouped = parts;
  const KeptLayout layout = StackParts(parts);
  for (std::size_t index = 0; index < parts.size(); ++index) {
    EXPECT_EQ(parts[index].keptY, asGrouped[index].keptY) << "grouped parts come stacked";
  }
  for (const SDL_Rect& area : areas) {
    int holders = 0;
    for (const KeptPart& part : parts) {
      for (const SDL_Rect& kept : part.areas) {
        if (SDL_RectEquals(&kept, &area)) {
          ++holders;
          EXPECT_TRUE(Inside(area, part.bounds));
          EXPECT_TRUE(Inside(part.bounds, layout.bounds));
        }
      }
    }
    EXPECT_EQ(holders, 1) << "area at " << area.x << "," << area.y;
  }
  int rowsUsed = 0;
  for (const KeptPart& part : parts) {
    EXPECT_EQ(part.keptY, rowsUsed) << "rows of the parts follow one another";
    rowsUsed += part.bounds.h;
    EXPECT_LE(part.bounds.w, layout.width);
  }
  EXPECT_EQ(rowsUsed, layout.height);
}

struct GroupingCase {
  std::string name;
  std::vector<SDL_Rect> areas;
  std::int64_t mostBytes;
  std::size_t parts;  // how many parts the areas become
};

class KeptPartsGrouping : public testing::TestWithParam<GroupingCase> {};

TEST_P(KeptPartsGrouping, KeepsEachAreaOnceWithinTheMemoryAllowed) {
  const GroupingCase& grouping = GetParam();
  std::vector<KeptPart> parts = GroupIntoParts(grouping.areas, Looks, grouping.mostBytes);
  ASSERT_EQ(parts.size(), grouping.parts);
  if (parts.empty()) {
    return;
  }
  EXPECT_LE(Bytes(StackParts(parts)), grouping.mostBytes);
  ExpectEveryAreaKeptOnce(grouping.areas, parts);
}

const std::vector<SDL_Rect> TwoGlowsFarApart{{100, 100, 40, 40}, {900, 600, 40, 40}};
const std::vector<SDL_Rect> ARowOfGlows{
    {100, 100, 40, 40}, {150, 100, 40, 40}, {200, 100, 40, 40}, {250, 100, 40, 40}};

INSTANTIATE_TEST_SUITE_P(
    Cases, KeptPartsGrouping,
    testing::Values(
        // Plenty of memory: even far-apart glows share one part, one copy per frame.
        GroupingCase{"farApartWithRoom", TwoGlowsFarApart, std::int64_t{64} << 20, 1},
        // Their bounding box would need 13 x 840 x 540 x 4 bytes: they stay two parts.
        GroupingCase{"farApartTight", TwoGlowsFarApart, std::int64_t{1} << 20, 2},
        // Neighbours in a row merge at little cost.
        GroupingCase{"aRow", ARowOfGlows, std::int64_t{1} << 20, 1},
        // Not even the areas alone fit: nothing is kept.
        GroupingCase{"tooLarge", {{0, 0, 1920, 1080}}, std::int64_t{16} << 20, 0},
        GroupingCase{"noAreas", {}, std::int64_t{16} << 20, 0}),
    [](const testing::TestParamInfo<GroupingCase>& tested) { return tested.param.name; });

TEST(KeptParts, AnAreaInsideAnotherIsKeptOnlyThroughTheLargerOne) {
  const std::vector<SDL_Rect> kept =
      WithoutInnerAreas({{10, 10, 4, 4}, {0, 0, 40, 40}, {10, 10, 4, 4}, {50, 0, 8, 8}});
  ASSERT_EQ(kept.size(), 2u);
  EXPECT_TRUE(SDL_RectEquals(&kept[0], std::vector<SDL_Rect>{{0, 0, 40, 40}}.data()));
  EXPECT_TRUE(SDL_RectEquals(&kept[1], std::vector<SDL_Rect>{{50, 0, 8, 8}}.data()));
}

TEST(KeptParts, TheLooksComeInTheOrderTheCycleFirstShowsThem) {
  // A look shown again (1) keeps its first place; a turn of the pulse shows one look twice (0, 0).
  const std::vector<int> cycle{0, 0, 1, 2, 3, 1, 4};
  EXPECT_EQ(LooksInFirstOrder(cycle), (std::vector<int>{0, 1, 2, 3, 4}));
}

}  // namespace
