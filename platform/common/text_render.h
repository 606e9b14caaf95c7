// text_render.h: fonts resolved through fontconfig and text rendered to images with SDL_ttf.
#pragma once

#include <string>

#include "platform/raster/image.h"

// Pixel height of a font of the given size in points, at 96 dots per inch whatever the display
// reports: 30 points give 40 pixels, 10 points give 13.
int PointsToPixels(int points);

// The font file that the system's font configuration picks for a face name (regular weight,
// upright), or "" when it has none.
std::string ResolveFontFile(const std::string& faceName);

// One line of text in a loaded font as a coverage image: white pixels whose alpha is the glyph
// coverage. Empty for an absent font or empty text. Both the composition canvas and the backends
// draw text from it.
Image RenderTextCoverage(int fontId, const std::string& text);
