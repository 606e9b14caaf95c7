// shadowed_text.h: text over a black copy of itself, a few pixels down and to the right: the menu
// entries, the corner captions, the ending message and the editor's lines are all drawn so.
#pragma once

#include <cstdint>
#include <string>

#include "platform/platform.h"

// The shadow's usual offset, in pixels to the right and down.
inline constexpr std::int64_t TextShadowOffset = 2;

// Draws the shadow, then the text in `colour` with its top left at (x, top).
void DrawShadowedText(int fontId, std::int64_t x, std::int64_t top, const std::string& text,
                      Rgb colour, std::int64_t shadowOffset = TextShadowOffset);

// Half a measured width, rounded to the nearest integer with ties to the even one.
std::int64_t RoundedHalfWidth(std::int64_t width);
// The left edge of `text` centred on the screen's vertical middle line.
std::int64_t CentredTextLeft(int fontId, const std::string& text);
// One shadowed line centred on the screen's vertical middle line, its top at `top`.
void DrawCentredLine(int fontId, const std::string& text, std::int64_t top, Rgb colour);
