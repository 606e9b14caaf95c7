// sprites.h: the board sprites (bodies, arms, link beams, glow, hover ring, pointer) as painted
// images.
#pragma once

#include <optional>

#include "tools/image/canvas.h"

// The glass shading behind the bodies and arms, in pixel coordinates, for painting a piece at
// another size (the desktop icon). Nothing outside the shape.
// An orb of radius `radius` centred at (cx, cy), light (formed) or dark.
std::optional<Colour> OrbShade(float x, float y, float cx, float cy, float radius, bool light);
// A rounded rod of radius `radius` from (ax, ay) to (bx, by), lit (linked) or dark.
std::optional<Colour> RodShade(float x, float y, float ax, float ay, float bx, float by,
                               float radius, bool lit);

// Sizes follow from where the play field draws each sprite relative to a node centre:
// bodies at (X - 44, Y - 44), the ring at (X - 58, Y - 58), arms at the arm offsets (the rim of the
// body crosses each arm sprite at the same point for both arms that share it), beams from node to
// node.
Rgb8Image PaintBody(bool light);
Rgb8Image PaintArmHorizontal(bool lit);  // arms 2 and 16: 32 x 24, axis at y 12
Rgb8Image PaintArmFalling(bool lit);     // arms 4 and 32: 24 x 30
Rgb8Image PaintArmRising(bool lit);      // arms 1 and 8: 24 x 30
Rgb8Image PaintBeamHorizontal();         // 150 x 21, drawn at (X, Y - 10)
Rgb8Image PaintBeamFalling();            // 88 x 150, drawn at (X - 6, Y), to the node (+75, +150)
Rgb8Image PaintBeamRising();  // 89 x 150, drawn at (X - 7, Y - 150), to the node (+75, -150)
Rgb8Image PaintGlow();        // 52 x 52, centred on the visible part of a lit arm
Rgb8Image PaintHoverRing();   // 116 x 116
Rgb8Image PaintPointer();     // arrow, hot spot at the top-left pixel
