// editor_screen.h: the editor's frame loop: the level drawn by the game's own code, the author's
// clicks and keys, the editor's lines of text, prompts and questions.
#pragma once

// Runs frames until the author leaves.
void RunEditorScreen();
