// editor_input.cpp: turns SDL key-down and right-button events into the editor's presses.
#include "platform/sdl/editor_input.h"

#include "platform/common/editor_presses.h"

namespace {

// The editor's code for a key, or 0 for a key it has no use for. Letters come from the layout's
// key symbol, so Ctrl+Z is the key marked Z whatever the keyboard.
int EditorKeyOf(SDL_Keycode symbol) {
  if ((symbol >= SDLK_a && symbol <= SDLK_z) || (symbol >= SDLK_0 && symbol <= SDLK_9) ||
      symbol == SDLK_SPACE) {
    return static_cast<int>(symbol);
  }
  if (symbol >= SDLK_KP_1 && symbol <= SDLK_KP_9) {
    return '1' + static_cast<int>(symbol - SDLK_KP_1);
  }
  switch (symbol) {
    case SDLK_KP_0:
      return '0';
    case SDLK_ESCAPE:
      return KeyEscape;
    case SDLK_RETURN:
    case SDLK_KP_ENTER:
      return KeyEnter;
    case SDLK_BACKSPACE:
      return KeyBackspace;
    default:
      return 0;
  }
}

// Text typed in the layout's own characters; only printable ASCII is kept.
void NoteTypedText(const char* text) {
  for (const char* character = text; *character != '\0'; ++character) {
    const int code = static_cast<unsigned char>(*character);
    if (code >= 32 && code <= 126) {
      NoteKeyPress({.key = code, .ctrl = false, .typed = true});
    }
  }
}

}  // namespace

void NoteEditorPresses(const SDL_Event& event) {
  if (event.type == SDL_MOUSEBUTTONDOWN && event.button.button == SDL_BUTTON_RIGHT) {
    NoteRightPress();
    return;
  }
  if (event.type == SDL_TEXTINPUT) {
    NoteTypedText(event.text.text);
    return;
  }
  if (event.type != SDL_KEYDOWN || event.key.repeat != 0) {
    return;
  }
  const int key = EditorKeyOf(event.key.keysym.sym);
  if (key != 0) {
    NoteKeyPress({key, (event.key.keysym.mod & KMOD_CTRL) != 0});
  }
}
