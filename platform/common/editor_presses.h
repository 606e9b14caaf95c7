// editor_presses.h: where the backends note the key and right-button presses that the level editor
// takes back through platform.h.
#pragma once

#include "platform/platform.h"

// Called by a backend for each key press and right-button press its window events carry.
void NoteKeyPress(KeyPress press);
void NoteRightPress();
