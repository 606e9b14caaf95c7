// corner_captions.cpp: the two captions drawn on the title picture and on every level's backdrop.
#include "frame_parts/corner_captions.h"

#include "frame_parts/asset_catalogue.h"
#include "frame_parts/caption_boxes.h"
#include "frame_parts/screen_layout.h"
#include "frame_parts/shadowed_text.h"
#include "frame_parts/version.h"
#include "platform/platform.h"

namespace {
constexpr Rgb Grey{160, 160, 160};
constexpr Rgb White{255, 255, 255};
}  // namespace

std::string VersionCaption() {
  return std::string("Quorvane ") + QuorvaneVersion;
}

std::string LevelCaption(std::int64_t level, std::int64_t levelCount) {
  return std::to_string(level) + " / " + std::to_string(levelCount);
}

void DrawCornerCaptions(std::int64_t level, std::int64_t levelCount) {
  // The version caption keeps to the bottom-left corner: 1 px shadow.
  const CaptionPlace version = VersionCaptionPlace(
      ScreenLayout.LayoutOffsetX, ScreenLayout.LayoutOffsetY, ScreenLayout.ScreenHeight);
  DrawShadowedText(FontId::Small, version.x, version.y, VersionCaption(), Grey, version.shadow);
  // The level caption keeps to the top-left corner: 2 px shadow.
  const CaptionPlace place =
      LevelCaptionPlace(ScreenLayout.LayoutOffsetX, ScreenLayout.LayoutOffsetY);
  DrawShadowedText(FontId::Large, place.x, place.y, LevelCaption(level, levelCount), White,
                   place.shadow);
}
