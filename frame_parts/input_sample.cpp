// input_sample.cpp: the pointer and button sample taken at the start of every frame.
#include "frame_parts/input_sample.h"

#include "platform/platform.h"

MouseButtonLatchValues MouseButtonLatch;
FrameInputValues FrameInput;

void DrainWindowEvents() {
  WindowEventKind kind = WindowEventKind::Other;
  while (TakeWindowEvent(kind)) {
    if (kind == WindowEventKind::LeftPress) {
      MouseButtonLatch.left = true;
    } else if (kind == WindowEventKind::LeftRelease) {
      MouseButtonLatch.left = false;
    }
  }
}

void SampleFrameInput() {
  FrameInputValues sample;
  sample.MouseX = PointerX();
  sample.MouseY = PointerY();
  DrainWindowEvents();
  // With no new event the latch keeps its last value, so a held button stays held from frame to
  // frame; a press and a release drained together leave it false for this frame.
  sample.LeftHeld = MouseButtonLatch.left;
  // Stored in one assignment, so FrameInput never mixes two samples.
  FrameInput = sample;
}

void SampleKeyboardState() {
  SampleKeyboard();
}

bool EscapeHeld() {
  return EscapeDownInSnapshot();
}
