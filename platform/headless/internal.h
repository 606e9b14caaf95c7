// internal.h: how the headless backend's files reset their own state.
#pragma once

namespace headless {

void ResetScreen();
void ResetInput();
void ResetSound();

}  // namespace headless
