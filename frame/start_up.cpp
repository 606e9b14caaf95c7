// start_up.cpp: the start-up sequence, in the order the rest of the game relies on.
#include "frame/start_up.h"

#include "frame_parts/asset_catalogue.h"
#include "frame_parts/screen_layout.h"
#include "model/level_files.h"
#include "model/model_reset.h"
#include "platform/platform.h"

void OpenDisplay(const std::string& windowTitle) {
  InitPlatform();
  OpenGameWindow(windowTitle);
  const std::int64_t width = WindowInnerWidth();
  const std::int64_t height = WindowInnerHeight();
  OpenScreen(width, height);
  GrabPointer();
  ComputeScreenLayout(width, height);
}

void LoadPlayAssets() {
  for (const SpriteFile& sprite : SpriteFiles) {
    if (sprite.spriteId != SpriteId::Logo) {
      LoadSprite(sprite.spriteId, sprite.path);
    }
  }
  LoadSound(SoundId::PieceMoved, PieceMovedSoundPath);
  LoadSound(SoundId::Chime, ChimeSoundPath);
  LoadFont(FontId::Large, FontFace, LargeFontPoints);
  LoadFont(FontId::Small, FontFace, SmallFontPoints);
}

void StartUp() {
  // The title's picture and logo are decoded while the display and the window are set up.
  PrefetchSprite(TitlePicturePath);
  PrefetchSprite(LogoPath);
  OpenDisplay("Quorvane");
  LoadPlayAssets();

  ResetModel();
  CountLevelFiles();
  LoadSprite(SpriteId::Backdrop, TitlePicturePath);
  LoadSprite(SpriteId::Logo, LogoPath);
  ReadProgressFile();
  RemoveLeftoverWrites(ProgressFilePath);
}
