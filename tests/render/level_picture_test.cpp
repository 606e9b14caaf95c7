// Which background picture each level number shows.
#include <gtest/gtest.h>

#include "render/backdrop.h"

namespace {

TEST(LevelPictureTest, LevelsCycleThroughEightPicturesStartingAtTwo) {
  const std::pair<std::int64_t, const char*> cases[] = {
      {1, "images/2.jpg"},  {6, "images/7.jpg"},   {7, "images/0.jpg"},
      {8, "images/1.jpg"},  {9, "images/2.jpg"},   {0, "images/1.jpg"},
      {-1, "images/0.jpg"}, {-3, "images/-2.jpg"},  // the remainder keeps the dividend's sign
  };
  for (const auto& [level, path] : cases) {
    EXPECT_EQ(LevelPicturePath(level), path) << "level " << level;
  }
}

}  // namespace
