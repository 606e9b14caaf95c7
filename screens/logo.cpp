// logo.cpp: draws the logo above the screen's middle line.
#include "screens/logo.h"

#include "frame_parts/asset_catalogue.h"
#include "frame_parts/screen_layout.h"
#include "model/screen_geometry.h"
#include "platform/platform.h"

void DrawLogo() {
  const std::int64_t x = ScreenLayout.ScreenWidth / 2 - SpriteWidth(SpriteId::Logo) / 2;
  const std::int64_t y = ScreenLayout.ScreenHeight / 2 - SpriteHeight(SpriteId::Logo) - LogoGap;
  DrawSpriteBlended(SpriteId::Logo, x, y, FullAlpha);
}
