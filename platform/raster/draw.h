// draw.h: exact CPU drawing on an Image or any other pixels in view: clear, sprite blits, one-pixel
// lines, discs and text.
//
// Every function clips against the target, whatever the coordinates, and writes opaque pixels.
#pragma once

#include <cstdint>

#include "platform/raster/image.h"
#include "platform/raster/pixel.h"

// A black-filled (transparent black) image of the given size; negative sizes give an empty image.
Image MakeImage(std::int64_t width, std::int64_t height);

void ClearImage(PixelView target, Rgb colour);

// Copies every source pixel with its top-left corner at (x, y); transparent pixels land as black.
void BlitOpaque(PixelView target, const Image& source, std::int64_t x, std::int64_t y);

// Leaves transparent (alpha 0) source pixels out and blends the others at the global alpha 0..255;
// alpha 255 copies them unchanged.
void BlitBlended(PixelView target, const Image& source, std::int64_t x, std::int64_t y, int alpha);

// One-pixel line including both end points. Alpha 255 writes the colour; lower alphas blend it.
// Each pixel of the line is touched once, and a line drawn backwards covers the same pixels.
void DrawImageLine(PixelView target, std::int64_t x0, std::int64_t y0, std::int64_t x1,
                   std::int64_t y1, Rgb colour, int alpha);

// Filled disc: every pixel whose offset (dx, dy) from the centre has dx² + dy² <= r * (r + 1), so
// radius 2 covers 21 pixels in rows of 3, 5, 5, 5, 3 and radius 0 one pixel. Negative radii draw
// nothing.
void DrawImageDisc(PixelView target, std::int64_t centreX, std::int64_t centreY,
                   std::int64_t radius, Rgb colour);

// Blends a text coverage image (its alpha is the coverage) in one colour onto the target.
void BlendCoverage(PixelView target, const Image& coverage, std::int64_t x, std::int64_t y,
                   Rgb colour);
