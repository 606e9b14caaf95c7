// text_button.h: a menu entry: a label centred on the screen's vertical middle line, with a shadow
// and a hover colour.
#pragma once

#include <cstdint>
#include <string>

#include "platform/platform.h"

// Half a measured width, rounded to the nearest integer with ties to the even one.
std::int64_t RoundedHalfWidth(std::int64_t width);
// Draws the entry for this frame and reports whether it was clicked: the pointer is strictly inside
// the label's measured box while the left button is held.
bool TextButton(const std::string& label, std::int64_t top, Rgb hoverColour);
