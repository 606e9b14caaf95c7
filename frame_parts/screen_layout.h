// screen_layout.h: the window's size and where the reference layout (model/screen_geometry.h) sits
// on it.
#pragma once

#include <cstdint>

#include "model/screen_geometry.h"

// Whole run, set once at start-up. The layout offsets centre the reference area on larger displays
// and are 0 on smaller ones, so captions keep to the display's own corners there.
struct ScreenLayoutValues {
  std::int64_t ScreenWidth = 0;
  std::int64_t ScreenHeight = 0;
  std::int64_t LayoutOffsetX = 0;
  std::int64_t LayoutOffsetY = 0;
};
extern ScreenLayoutValues ScreenLayout;

void ComputeScreenLayout(std::int64_t screenWidth, std::int64_t screenHeight);
// Where a picture of the reference size is drawn to be centred: negative (cropped) on smaller
// displays.
std::int64_t PictureOffsetX();
std::int64_t PictureOffsetY();
