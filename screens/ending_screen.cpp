// ending_screen.cpp: the ending screen's picture, message and exit entry.
#include "screens/ending_screen.h"

#include "frame_parts/asset_catalogue.h"
#include "frame_parts/input_sample.h"
#include "frame_parts/screen_layout.h"
#include "frame_parts/shadowed_text.h"
#include "model/level_files.h"
#include "model/screen_geometry.h"
#include "platform/platform.h"
#include "screens/logo.h"
#include "screens/text_button.h"

namespace {

constexpr Rgb Black{0, 0, 0};
constexpr Rgb White{255, 255, 255};
constexpr Rgb ExitHover{255, 0, 0};

// Where the picture leaves part of the screen uncovered (a larger display, or no picture at all),
// that part is cleared to black rather than showing stale frames.
bool PictureLeavesScreenUncovered() {
  return ScreenLayout.ScreenWidth > ReferenceWidth || ScreenLayout.ScreenHeight > ReferenceHeight ||
         SpriteWidth(SpriteId::Backdrop) < ReferenceWidth ||
         SpriteHeight(SpriteId::Backdrop) < ReferenceHeight;
}

void DrawMessage(const std::string& message) {
  DrawCentredLine(FontId::Large, message, ScreenLayout.ScreenHeight / 2 - 20, White);
}

}  // namespace

std::string EndingMessage(std::int64_t levelCount) {
  return "Congratulations, you have formed all " + std::to_string(levelCount) + " puzzles";
}

void RunEndingScreen() {
  const std::string message = EndingMessage(LevelCount);
  // The last level's backdrop goes first, so a missing picture leaves its area undrawn.
  FreeSprite(SpriteId::Backdrop);
  LoadSprite(SpriteId::Backdrop, TitlePicturePath);
  LoadSprite(SpriteId::Logo, LogoPath);
  const bool clearFirst = PictureLeavesScreenUncovered();
  for (;;) {
    SampleFrameInput();
    if (clearFirst) {
      ClearScreen(Black);
    }
    DrawSpriteOpaque(SpriteId::Backdrop, PictureOffsetX(), PictureOffsetY());
    DrawLogo();
    DrawMessage(message);
    if (TextButton("= EXIT =", ScreenLayout.ScreenHeight / 2 + SecondMenuRow, ExitHover)) {
      return;
    }
    DrawSpriteBlended(SpriteId::Pointer, FrameInput.MouseX, FrameInput.MouseY, FullAlpha);
    PresentInputDrivenScreen();
    SleepOneMillisecond();
    // Escape does nothing here, but the system asking the game to end does end it.
    if (EndRequested()) {
      return;
    }
  }
}
