// The per-frame input sample: pointer position and the left-button latch fed by window events.
#include "frame_parts/input_sample.h"

#include <gtest/gtest.h>

#include "platform/headless/headless.h"

namespace {

// Plays scripted window events through the headless platform and checks what each frame's sample
// reports. The script calls queue steps, and each SampleFrameInput moves one step on and refreshes
// the global FrameInput. SampleAll runs the whole script and collects the button state per frame,
// while the pointer and Escape tests sample step by step.
class InputSampleTest : public testing::Test {
 protected:
  void SetUp() override {
    headless::Reset();
    // The latch is global, so a button left held by one test would otherwise read as held in the
    // next.
    MouseButtonLatch.left = false;
  }

  // Samples one frame per scripted step and returns LeftHeld of each.
  std::vector<bool> SampleAll() {
    std::vector<bool> held;
    while (headless::StepsLeft() > 0) {
      SampleFrameInput();
      held.push_back(FrameInput.LeftHeld);
    }
    return held;
  }
};

TEST_F(InputSampleTest, HeldButtonReadsHeldInEveryFrameUntilReleased) {
  headless::Hold(10, 10);
  headless::Hover(20, 10);
  headless::Hover(30, 10);
  headless::Release(30, 10);
  headless::Hover(40, 10);
  // The frame that receives the release already reads false, so three held steps give exactly
  // three true values.
  EXPECT_EQ(SampleAll(), (std::vector<bool>{true, true, true, false, false}));
}

TEST_F(InputSampleTest, PressAndReleaseBetweenTwoSamplesIsNotSeen) {
  headless::Hover(10, 10);
  headless::PressAndReleaseWithinStep(10, 10);
  headless::Hover(10, 10);
  EXPECT_EQ(SampleAll(), (std::vector<bool>{false, false, false}));
}

TEST_F(InputSampleTest, SecondPressOfADoubleClickDoesNotSetTheLatch) {
  headless::Hold(10, 10);
  // The second press arrives as an event of kind Other, not as a press, so the button reads up
  // until a new ordinary press.
  headless::AddStep({10, 10, {WindowEventKind::LeftRelease, WindowEventKind::Other}, false});
  headless::Hover(10, 10);
  headless::AddStep({10, 10, {WindowEventKind::LeftRelease}, false});
  EXPECT_EQ(SampleAll(), (std::vector<bool>{true, false, false, false}));
}

TEST_F(InputSampleTest, PointerPositionIsCopiedAndOutsideReadsMinusOneOnBothAxes) {
  headless::Hover(123, 456);
  SampleFrameInput();
  EXPECT_EQ(FrameInput.MouseX, 123);
  EXPECT_EQ(FrameInput.MouseY, 456);
  headless::Hover(-1, -1);
  SampleFrameInput();
  EXPECT_EQ(FrameInput.MouseX, -1);
  EXPECT_EQ(FrameInput.MouseY, -1);
}

TEST_F(InputSampleTest, EscapeIsSeenOnlyWhileDownAtTheKeyboardSample) {
  headless::Hover(0, 0);
  headless::PressEscape();
  headless::ReleaseEscape();
  SampleFrameInput();
  // The keyboard is sampled after the frame input has moved to the next step, so the three pairs
  // see Escape up, down and up again.
  SampleKeyboardState();
  EXPECT_FALSE(EscapeHeld());
  SampleFrameInput();
  SampleKeyboardState();
  EXPECT_TRUE(EscapeHeld());
  SampleFrameInput();
  SampleKeyboardState();
  EXPECT_FALSE(EscapeHeld());
}

}  // namespace
