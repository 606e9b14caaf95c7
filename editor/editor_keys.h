// editor_keys.h: the editor's input: keys in a prompt, a question or while editing, and the mouse
// on the board. Called once per frame, on the frame loop's thread.
#pragma once

// Takes every key press of the frame and starts what it asks for.
void HandleKeys();
// Takes the frame's right presses and a fresh left press, as clicks on the board.
void HandleMouse();
// Forgets the held button, a pending play and a prompt's opening letter: at the editor's start.
void ForgetEditorInput();
// Whether P asked for a play since the last call.
bool TakePlayRequest();
// A button held now is no press: after a play, which the press that ended it belongs to.
void WaitForFreshPress();
