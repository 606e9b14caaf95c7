// text_button.h: a menu entry: a label centred on the screen's vertical middle line, with a shadow
// and a hover colour.
#pragma once

#include <cstdint>
#include <string>

#include "frame_parts/shadowed_text.h"  // RoundedHalfWidth, which places the entry
#include "platform/platform.h"

// Draws the entry for this frame and reports whether it was clicked: the pointer is strictly inside
// the label's measured box while the left button is held.
bool TextButton(const std::string& label, std::int64_t top, Rgb hoverColour);
