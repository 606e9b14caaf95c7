// editor_text.h: the editor's lines of text, in the game's fonts with the menu entries' shadow.
#pragma once

#include <cstdint>
#include <string>

#include "platform/platform.h"

// One line centred on the screen's vertical middle line, its top at `top`, over a black shadow two
// pixels down and to the right, as the menu entries are drawn.
void DrawCentredLine(int fontId, const std::string& text, std::int64_t top, Rgb colour);
