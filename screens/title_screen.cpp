// title_screen.cpp: composes the title picture once, then runs the menu frames.
#include "screens/title_screen.h"

#include "frame_parts/asset_catalogue.h"
#include "frame_parts/corner_captions.h"
#include "frame_parts/input_sample.h"
#include "frame_parts/screen_layout.h"
#include "model/level_files.h"
#include "model/screen_geometry.h"
#include "platform/platform.h"
#include "screens/logo.h"
#include "screens/text_button.h"

namespace {

constexpr Rgb ContinueHover{0, 255, 0};
constexpr Rgb ResetHover{255, 0, 0};

// Picture, logo and captions, captured once so each frame starts from a single sprite. The canvas
// starts black, so a display larger than the picture shows black around it.
void ComposeTitle() {
  BeginComposition(SpriteId::Backdrop);
  DrawSpriteOpaque(SpriteId::Backdrop, PictureOffsetX(), PictureOffsetY());
  DrawLogo();
  DrawCornerCaptions(LevelProgress, LevelCount);
  CaptureComposition();
  // The title is composed once per run, and only the ending draws the logo again, loading it
  // afresh: its pixels (nearly 1 MB) are not held meanwhile.
  FreeSprite(SpriteId::Logo);
}

}  // namespace

TitleChoice RunTitleScreen() {
  ComposeTitle();
  const std::int64_t middle = ScreenLayout.ScreenHeight / 2;
  for (;;) {
    SampleFrameInput();
    DrawSpriteOpaque(SpriteId::Backdrop, 0, 0);
    // A click leaves at once; that frame is not presented.
    if (TextButton("Continue", middle + FirstMenuRow, ContinueHover)) {
      return TitleChoice::Continue;
    }
    if (TextButton("Reset", middle + SecondMenuRow, ResetHover)) {
      return TitleChoice::Reset;
    }
    DrawSpriteBlended(SpriteId::Pointer, FrameInput.MouseX, FrameInput.MouseY, FullAlpha);
    PresentInputDrivenScreen();
    SampleKeyboardState();
    SleepOneMillisecond();
    // The system asking the game to end ends it the way Escape does.
    if (EscapeHeld() || EndRequested()) {
      return TitleChoice::Escape;
    }
  }
}
