// screen_layout.cpp: the window's size and the offsets of the centred reference layout.
#include "frame_parts/screen_layout.h"

ScreenLayoutValues ScreenLayout;

void ComputeScreenLayout(std::int64_t screenWidth, std::int64_t screenHeight) {
  ScreenLayout.ScreenWidth = screenWidth;
  ScreenLayout.ScreenHeight = screenHeight;
  ScreenLayout.LayoutOffsetX =
      screenWidth >= ReferenceWidth ? (screenWidth - ReferenceWidth) / 2 : 0;
  ScreenLayout.LayoutOffsetY =
      screenHeight >= ReferenceHeight ? (screenHeight - ReferenceHeight) / 2 : 0;
}

std::int64_t PictureOffsetX() {
  return (ScreenLayout.ScreenWidth - ReferenceWidth) / 2;
}

std::int64_t PictureOffsetY() {
  return (ScreenLayout.ScreenHeight - ReferenceHeight) / 2;
}
