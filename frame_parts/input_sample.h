// input_sample.h: the per-frame input sample (pointer and left button) and the keyboard sample.
#pragma once

#include <cstdint>

// Whole run: true from a left-button press event until the next left-button release event. Never
// reset by a change of screen.
struct MouseButtonLatchValues {
  bool left = false;
};
extern MouseButtonLatchValues MouseButtonLatch;

// Per frame, replaced wholesale by every sample.
struct FrameInputValues {
  std::int64_t MouseX = -1;
  std::int64_t MouseY = -1;
  bool LeftHeld = false;
};
extern FrameInputValues FrameInput;

// Takes every pending window event and updates the latch from each; never waits.
void DrainWindowEvents();
// MouseX, then MouseY, then the drain, then LeftHeld from the latch. The only place events are
// taken.
void SampleFrameInput();
// Takes the keyboard snapshot that EscapeHeld answers from.
void SampleKeyboardState();
bool EscapeHeld();
