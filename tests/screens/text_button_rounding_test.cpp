// Half widths used for centring round to the nearest integer, ties to the even one.
#include <gtest/gtest.h>

#include "screens/ending_screen.h"
#include "screens/text_button.h"

namespace {

TEST(TextButtonTest, HalfWidthRoundsTiesToEven) {
  const std::pair<std::int64_t, std::int64_t> cases[] = {
      {0, 0}, {1, 0}, {2, 1}, {3, 2}, {5, 2}, {7, 4}, {100, 50}, {101, 50}, {103, 52}, {160, 80},
  };
  for (const auto& [width, half] : cases) {
    EXPECT_EQ(RoundedHalfWidth(width), half) << "width " << width;
  }
}

TEST(EndingScreenTest, MessageNamesTheLevelCountWithoutASingularForm) {
  EXPECT_EQ(EndingMessage(1), "Congratulations, you have formed all 1 puzzles");
  EXPECT_EQ(EndingMessage(12), "Congratulations, you have formed all 12 puzzles");
}

}  // namespace
