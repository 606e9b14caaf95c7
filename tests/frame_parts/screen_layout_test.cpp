// Layout offsets and picture offsets on the display sizes the game must handle.
#include "frame_parts/screen_layout.h"

#include <gtest/gtest.h>

namespace {

struct LayoutCase {
  std::int64_t width;
  std::int64_t height;
  std::int64_t layoutOffsetX;
  std::int64_t layoutOffsetY;
  std::int64_t pictureOffsetX;
  std::int64_t pictureOffsetY;
};

TEST(ScreenLayoutTest, OffsetsCentreTheReferenceAreaAndClampOnlyTheLayout) {
  const LayoutCase cases[] = {
      {1920, 1080, 0, 0, 0, 0},      {2560, 1440, 320, 180, 320, 180},
      {1366, 768, 0, 0, -277, -156}, {1921, 1081, 0, 0, 0, 0},  // an odd difference truncates to 0
      {1919, 1079, 0, 0, 0, 0},  // -1 / 2 truncates toward zero, not to -1
      {1923, 1077, 1, 0, 1, -1},     {800, 600, 0, 0, -560, -240},
  };
  for (const LayoutCase& c : cases) {
    ComputeScreenLayout(c.width, c.height);
    SCOPED_TRACE(testing::Message() << c.width << "x" << c.height);
    EXPECT_EQ(ScreenLayout.ScreenWidth, c.width);
    EXPECT_EQ(ScreenLayout.ScreenHeight, c.height);
    EXPECT_EQ(ScreenLayout.LayoutOffsetX, c.layoutOffsetX);
    EXPECT_EQ(ScreenLayout.LayoutOffsetY, c.layoutOffsetY);
    EXPECT_EQ(PictureOffsetX(), c.pictureOffsetX);
    EXPECT_EQ(PictureOffsetY(), c.pictureOffsetY);
  }
}

}  // namespace
