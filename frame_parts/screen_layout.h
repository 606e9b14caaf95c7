// screen_layout.h: the window's size and where the 1920 x 1080 reference layout sits on it.
#pragma once

#include <cstdint>

inline constexpr std::int64_t ReferenceWidth = 1920;
inline constexpr std::int64_t ReferenceHeight = 1080;

// Whole run, set once at start-up. The layout offsets centre the reference area on larger displays
// and are 0 on smaller ones, so captions keep to the display's own corners there.
struct ScreenLayoutValues {
  std::int64_t ScreenWidth = 0;
  std::int64_t ScreenHeight = 0;
  std::int64_t LayoutOffsetX = 0;
  std::int64_t LayoutOffsetY = 0;
};
extern ScreenLayoutValues ScreenLayout;

// The layout offset along one side of a display: half the room beyond the reference size, 0 on a
// smaller display.
inline std::int64_t LayoutOffsetFor(std::int64_t screenSize, std::int64_t referenceSize) {
  return screenSize >= referenceSize ? (screenSize - referenceSize) / 2 : 0;
}

void ComputeScreenLayout(std::int64_t screenWidth, std::int64_t screenHeight);
// Where a 1920 x 1080 picture is drawn to be centred: negative (cropped) on smaller displays.
std::int64_t PictureOffsetX();
std::int64_t PictureOffsetY();
