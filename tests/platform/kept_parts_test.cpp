// kept_parts_test.cpp: the changing areas of a cycle of looks, grouped into parts and stacked in
// each look's pixmap: every area is kept once, where its part's copy puts it back, within the
// memory allowed; and what a frame copies over the one before it covers every pixel that differs.
#include "platform/sdl/speedups/kept_parts.h"

#include <gtest/gtest.h>

#include <algorithm>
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

// Two looks of a 20 x 12 pixmap, the second differing from the first at the given pixels.
struct TwoLooks {
  KeptPixels shown;
  KeptPixels next;
};

TwoLooks LooksDifferingAt(const std::vector<SDL_Point>& changed) {
  constexpr int Width = 20;
  constexpr int Height = 12;
  TwoLooks looks;
  looks.shown = {Width, std::vector<std::uint32_t>(Width * Height)};
  for (std::size_t index = 0; index < looks.shown.pixels.size(); ++index) {
    looks.shown.pixels[index] = static_cast<std::uint32_t>(index * 2654435761u);
  }
  looks.next = looks.shown;
  for (const SDL_Point& pixel : changed) {
    looks.next.pixels[static_cast<std::size_t>(pixel.y * Width + pixel.x)] ^= 0x10u;
  }
  return looks;
}

struct ChangeCase {
  std::string name;
  std::vector<SDL_Rect> areas;
  std::vector<SDL_Point> changed;
  std::vector<SDL_Rect> copied;  // what the frame copies, tile 4
};

class TilesThatDifferCases : public testing::TestWithParam<ChangeCase> {};

TEST_P(TilesThatDifferCases, CopiesTheTilesWhereTheLooksDiffer) {
  const ChangeCase& change = GetParam();
  const TwoLooks looks = LooksDifferingAt(change.changed);
  const std::vector<SDL_Rect> copied = TilesThatDiffer(looks.shown, looks.next, change.areas, 4);
  ASSERT_EQ(copied.size(), change.copied.size());
  for (std::size_t index = 0; index < copied.size(); ++index) {
    EXPECT_TRUE(SDL_RectEquals(&copied[index], &change.copied[index]))
        << "rectangle " << index << " is " << copied[index].x << "," << copied[index].y << " "
        << copied[index].w << "x" << copied[index].h;
  }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, TilesThatDifferCases,
    testing::Values(ChangeCase{"sameLooks", {{0, 0, 20, 12}}, {}, {}},
                    // Tiles count from the area's corner, not the pixmap's.
                    ChangeCase{"onePixel", {{2, 1, 16, 8}}, {{7, 6}}, {{6, 5, 4, 4}}},
                    // The last tile of a row and of a column is cut to the area.
                    ChangeCase{"atTheEdges", {{2, 1, 14, 10}}, {{15, 10}}, {{14, 9, 2, 2}}},
                    // Neighbouring tiles along a row are one rectangle; a tile between them that is
                    // the same parts them.
                    ChangeCase{"runsAlongARow",
                               {{0, 0, 20, 4}},
                               {{1, 1}, {5, 2}, {17, 3}},
                               {{0, 0, 8, 4}, {16, 0, 4, 4}}},
                    // Rows of tiles are rectangles of their own.
                    ChangeCase{
                        "twoRows", {{0, 0, 8, 8}}, {{1, 1}, {1, 6}}, {{0, 0, 4, 4}, {0, 4, 4, 4}}},
                    // A pixel outside every kept area is not the queue's: it is never copied.
                    ChangeCase{"outsideTheAreas", {{0, 0, 8, 8}, {12, 0, 8, 8}}, {{10, 3}}, {}},
                    // Each area is tiled on its own.
                    ChangeCase{"twoAreas",
                               {{0, 0, 8, 8}, {12, 2, 8, 8}},
                               {{0, 0}, {19, 9}},
                               {{0, 0, 4, 4}, {16, 6, 4, 4}}}),
    [](const testing::TestParamInfo<ChangeCase>& tested) { return tested.param.name; });

TEST(TilesThatDiffer, CopyingThemOverTheShownLookGivesTheNextWithinTheAreas) {
  // Scattered changes, some outside the areas, some on tile borders.
  std::vector<SDL_Point> changed;
  for (int index = 0; index < 60; ++index) {
    changed.push_back({(index * 7) % 20, (index * 5) % 12});
  }
  const TwoLooks looks = LooksDifferingAt(changed);
  const std::vector<SDL_Rect> areas{{1, 1, 9, 10}, {11, 0, 9, 7}, {5, 8, 13, 4}};
  for (const int tile : {1, 3, 4, 8, 16}) {
    KeptPixels result = looks.shown;
    for (const SDL_Rect& rect : TilesThatDiffer(looks.shown, looks.next, areas, tile)) {
      EXPECT_TRUE(std::any_of(areas.begin(), areas.end(),
                              [&](const SDL_Rect& area) { return Inside(rect, area); }))
          << "tile " << tile << ": a rectangle outside the kept areas";
      for (int y = rect.y; y < rect.y + rect.h; ++y) {
        for (int x = rect.x; x < rect.x + rect.w; ++x) {
          const auto pixel = static_cast<std::size_t>(y * result.width + x);
          result.pixels[pixel] = looks.next.pixels[pixel];
        }
      }
    }
    for (const SDL_Rect& area : areas) {
      for (int y = area.y; y < area.y + area.h; ++y) {
        for (int x = area.x; x < area.x + area.w; ++x) {
          const auto pixel = static_cast<std::size_t>(y * result.width + x);
          EXPECT_EQ(result.pixels[pixel], looks.next.pixels[pixel])
              << "tile " << tile << ": pixel " << x << "," << y << " not copied";
        }
      }
    }
  }
}

}  // namespace
