// internal.h: what the headless backend's files share with each other, and how each resets its
// own state.
#pragma once

#include <cstddef>
#include <cstdint>

#include "platform/raster/image.h"

namespace headless {

void ResetScreen();
void ResetInput();
void ResetSound();
void ResetEditorInput();
void ResetClock();

// The framebuffer that frames are drawn on (window_screen.cpp), and clearing it to black.
Image& LiveFramebuffer();
void ClearFramebuffer();
// Moves the virtual clock on (clock.cpp); presenting a frame adds one frame period.
void AdvanceClock(std::int64_t milliseconds);
// Empties the log of sounds played, keeping the loaded sounds and their rates.
void ForgetSoundLog();

// Steps added to the script so far, and where the last one left the pointer.
std::size_t StepsAdded();
std::int64_t LastScriptX();
std::int64_t LastScriptY();
// Called as step number `stepNumber` (1-based) starts: notes the presses scheduled for it.
void NoteStepPresses(std::size_t stepNumber);

}  // namespace headless
