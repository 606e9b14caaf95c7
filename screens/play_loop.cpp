// play_loop.cpp: one frame of the play screen, step by step, repeated until the level is left.
#include "screens/play_loop.h"

#include <algorithm>
#include <vector>

#include "frame_parts/asset_catalogue.h"
#include "frame_parts/input_sample.h"
#include "model/board.h"
#include "model/carrying.h"
#include "model/formed_level.h"
#include "platform/platform.h"
#include "render/play_field.h"

namespace {

// The frames to come while the input stays as it is: only the glow pulse moves them, through its
// cycle. Each look is a glow alpha, drawn as such a frame is: backdrop, hover ring, board,
// carried piece and pointer.
LookCycle PulseCycle(std::int64_t mouseX, std::int64_t mouseY) {
  LookCycle cycle;
  std::vector<std::int64_t> alphaOfLook;
  for (const std::int64_t alpha : GlowValuesOfCycle()) {
    auto known = std::find(alphaOfLook.begin(), alphaOfLook.end(), alpha);
    if (known == alphaOfLook.end()) {
      known = alphaOfLook.insert(alphaOfLook.end(), alpha);
    }
    cycle.lookOfFrame.push_back(static_cast<int>(known - alphaOfLook.begin()));
  }
  cycle.drawLook = [alphaOfLook, mouseX, mouseY](int look) {
    const GlowPulseValues pulse = GlowPulse;
    GlowPulse.value = alphaOfLook[static_cast<std::size_t>(look)];
    DrawSpriteOpaque(SpriteId::Backdrop, 0, 0);
    DrawHoverRing(mouseX, mouseY);
    DrawBoardPasses();
    DrawCarriedPiece(mouseX, mouseY);
    DrawSpriteBlended(SpriteId::Pointer, mouseX, mouseY, FullAlpha);
    GlowPulse = pulse;
  };
  return cycle;
}

}  // namespace

PlayLoopOutcome RunPlayLoop() {
  for (;;) {
    // 1. The level's backdrop (picture, lattice, captions) covers the last frame.
    DrawSpriteOpaque(SpriteId::Backdrop, 0, 0);
    // 2. This frame's keys, pointer and button, read once so every step sees the same input.
    SampleKeyboardState();
    SampleFrameInput();
    const std::int64_t mouseX = FrameInput.MouseX;
    const std::int64_t mouseY = FrameInput.MouseY;
    // 3. A released button frees the click latch, so the next press counts.
    ReleaseClickLatch(FrameInput.LeftHeld);
    // 4. The hover ring goes under everything else drawn this frame.
    DrawHoverRing(mouseX, mouseY);
    // 5. A fresh press lifts, puts down or swaps a piece (not once the level is formed).
    ClickStep(mouseX, mouseY, FrameInput.LeftHeld);
    // 6. The glow over linked arms pulses one step.
    AdvanceGlowPulse();
    // 7. The board after this frame's move: link bars, then arms, glows and bodies.
    DrawBoardPasses();
    // 8. The carried piece and the pointer go on top.
    DrawCarriedPiece(mouseX, mouseY);
    DrawSpriteBlended(SpriteId::Pointer, mouseX, mouseY, FullAlpha);
    // 9. Show the frame and give the processor back for a moment. Before the level is formed, only
    // input and the pulse change the next frame: the screen may rest (with a glow, while the
    // display shows the pulse's frames queued ahead), and the pulse then catches up with the
    // frames the rest stood in for.
    if (FormedTimer.formed) {
      PresentScreen();
    } else if (GlowShowing()) {
      AdvanceGlowPulseBy(
          PresentCyclingScreen([mouseX, mouseY] { return PulseCycle(mouseX, mouseY); }));
    } else {
      AdvanceGlowPulseBy(PresentInputDrivenScreen());
    }
    SleepOneMillisecond();
    // 10. A formed level chimes, pauses, then moves on to the next level or the ending.
    switch (CheckLevel()) {
      case LevelCheckResult::NextLevel:
        return PlayLoopOutcome::NextLevel;
      case LevelCheckResult::EndingFollows:
        return PlayLoopOutcome::EndingFollows;
      case LevelCheckResult::KeepPlaying:
        break;
    }
    // 11. The system's request to end, or Escape, leaves the level.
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
