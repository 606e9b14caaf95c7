// internal.h: how the headless backend's files reset their own state.
#pragma once

#include <cstddef>
#include <cstdint>

namespace headless {

void ResetScreen();
void ResetInput();
void ResetSound();
void ResetEditorInput();

// Steps added to the script so far, and where the last one left the pointer.
std::size_t StepsAdded();
std::int64_t LastScriptX();
std::int64_t LastScriptY();
// Called as step number `stepNumber` (1-based) starts: notes the presses scheduled for it.
void NoteStepPresses(std::size_t stepNumber);

}  // namespace headless
