// caption_boxes.h: where the two corner captions lie on a display of a given size, and the most
// room their texts take, for drawing them and for keeping the board's pieces clear of them.
//
// Pure arithmetic on the display size, so the level tools and the editor ask the same places the
// game draws at without a window.
#pragma once

#include <cstdint>

#include "model/screen_geometry.h"

// Top-left corner of a caption's face text; its shadow is drawn `shadow` pixels right and below.
struct CaptionPlace {
  std::int64_t x = 0;
  std::int64_t y = 0;
  std::int64_t shadow = 0;
};

// The level caption keeps to the top-left corner of the reference area (of the display where that
// is smaller), with a 2 px shadow.
inline CaptionPlace LevelCaptionPlace(std::int64_t layoutOffsetX, std::int64_t layoutOffsetY) {
  return {layoutOffsetX + 20, layoutOffsetY + 16, 2};
}

// The version caption keeps to the bottom-left corner, with a 1 px shadow.
inline CaptionPlace VersionCaptionPlace(std::int64_t layoutOffsetX, std::int64_t layoutOffsetY,
                                        std::int64_t screenHeight) {
  return {layoutOffsetX + 21, screenHeight - layoutOffsetY - 31, 1};
}

// The most room each caption's text takes in the game's font, as the font measures it: the level
// caption up to "999 / 999" (every digit is as wide as any other) and the version caption. The
// frame tests measure both texts in the real font against these.
inline constexpr std::int64_t LevelCaptionTextWidth = 152;
inline constexpr std::int64_t LevelCaptionTextHeight = 46;
inline constexpr std::int64_t VersionCaptionTextWidth = 90;
inline constexpr std::int64_t VersionCaptionTextHeight = 15;

inline PixelBox CaptionBoxAt(CaptionPlace place, std::int64_t textWidth, std::int64_t textHeight) {
  return {place.x, place.y, place.x + place.shadow + textWidth - 1,
          place.y + place.shadow + textHeight - 1};
}

// The boxes the captions may cover, shadows included, on a display of this size.
inline PixelBox LevelCaptionBox(std::int64_t screenWidth, std::int64_t screenHeight) {
  return CaptionBoxAt(LevelCaptionPlace(LayoutOffsetFor(screenWidth, ReferenceWidth),
                                        LayoutOffsetFor(screenHeight, ReferenceHeight)),
                      LevelCaptionTextWidth, LevelCaptionTextHeight);
}
inline PixelBox VersionCaptionBox(std::int64_t screenWidth, std::int64_t screenHeight) {
  return CaptionBoxAt(
      VersionCaptionPlace(LayoutOffsetFor(screenWidth, ReferenceWidth),
                          LayoutOffsetFor(screenHeight, ReferenceHeight), screenHeight),
      VersionCaptionTextWidth, VersionCaptionTextHeight);
}
