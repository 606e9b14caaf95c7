// play_loop.cpp: one frame of the play screen, step by step, repeated until the level is left.
#include "screens/play_loop.h"

#include "frame_parts/asset_catalogue.h"
#include "frame_parts/input_sample.h"
#include "model/carrying.h"
#include "model/formed_level.h"
#include "platform/platform.h"
#include "render/play_field.h"

PlayLoopOutcome RunPlayLoop() {
  for (;;) {
    DrawSpriteOpaque(SpriteId::Backdrop, 0, 0);
    SampleKeyboardState();
    SampleFrameInput();
    const std::int64_t mouseX = FrameInput.MouseX;
    const std::int64_t mouseY = FrameInput.MouseY;
    ReleaseClickLatch(FrameInput.LeftHeld);
    DrawHoverRing(mouseX, mouseY);
    ClickStep(mouseX, mouseY, FrameInput.LeftHeld);
    AdvanceGlowPulse();
    DrawBoardPasses();
    DrawCarriedPiece(mouseX, mouseY);
    DrawSpriteBlended(SpriteId::Pointer, mouseX, mouseY, FullAlpha);
    // Without a glow and before the level is formed, only input changes the next frame: the
    // screen may rest, and the pulse then catches up with the frames the rest stood in for.
    if (GlowShowing() || FormedTimer.formed) {
      PresentScreen();
    } else {
      AdvanceGlowPulseBy(PresentInputDrivenScreen());
    }
    SleepOneMillisecond();
    switch (CheckLevel()) {
      case LevelCheckResult::NextLevel:
        return PlayLoopOutcome::NextLevel;
      case LevelCheckResult::EndingFollows:
        return PlayLoopOutcome::EndingFollows;
      case LevelCheckResult::KeepPlaying:
        break;
    }
    if (EndRequested()) {
      // Asked to end by the system: keep a formed level, then leave the way Escape does.
      CutFormedPauseShort();
      return PlayLoopOutcome::Escape;
    }
    if (EscapeHeld()) {
      return PlayLoopOutcome::Escape;
    }
  }
}
