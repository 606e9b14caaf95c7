// screen_layout.cpp: the window's size and the offsets of the centred reference layout.
#include "frame_parts/screen_layout.h"

ScreenLayoutValues ScreenLayout;

void ComputeScreenLayout(std::int64_t screenWidth, std::int64_t screenHeight) {
  ScreenLayout.ScreenWidth = screenWidth;
  ScreenLayout.ScreenHeight = screenHeight;
  ScreenLayout.LayoutOffsetX = LayoutOffsetFor(screenWidth, ReferenceWidth);
  ScreenLayout.LayoutOffsetY = LayoutOffsetFor(screenHeight, ReferenceHeight);
}

std::int64_t PictureOffsetX() {
  return (ScreenLayout.ScreenWidth - ReferenceWidth) / 2;
}

std::int64_t PictureOffsetY() {
  return (ScreenLayout.ScreenHeight - ReferenceHeight) / 2;
}
