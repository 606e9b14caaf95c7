// editor_input.h: the level editor's key and right-button presses, read from SDL's window events.
#pragma once

#include <SDL.h>

// Notes a key press or a right-button press carried by `event`; other events are left alone.
void NoteEditorPresses(const SDL_Event& event);
