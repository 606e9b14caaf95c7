// corner_captions.cpp: the two captions drawn on the title picture and on every level's backdrop.
#include "frame_parts/corner_captions.h"

#include "frame_parts/asset_catalogue.h"
#include "frame_parts/screen_layout.h"
#include "frame_parts/version.h"
#include "model/level_files.h"
#include "platform/platform.h"

namespace {
constexpr Rgb Black{0, 0, 0};
constexpr Rgb Grey{160, 160, 160};
constexpr Rgb White{255, 255, 255};
}  // namespace

std::string VersionCaption() {
  return std::string("Quorvane ") + QuorvaneVersion;
}

std::string LevelCaption() {
  return std::to_string(LevelProgress) + " / " + std::to_string(LevelCount);
}

void DrawCornerCaptions() {
  const std::int64_t left = ScreenLayout.LayoutOffsetX;
  // The version caption keeps to the bottom-left corner: 1 px shadow.
  const std::int64_t versionTop = ScreenLayout.ScreenHeight - ScreenLayout.LayoutOffsetY - 31;
  DrawText(FontId::Small, left + 22, versionTop + 1, VersionCaption(), Black);
  DrawText(FontId::Small, left + 21, versionTop, VersionCaption(), Grey);
  // The level caption keeps to the top-left corner: 2 px shadow.
  const std::int64_t levelTop = ScreenLayout.LayoutOffsetY + 16;
  DrawText(FontId::Large, left + 22, levelTop + 2, LevelCaption(), Black);
  DrawText(FontId::Large, left + 20, levelTop, LevelCaption(), White);
}
