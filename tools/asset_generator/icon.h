// icon.h: the desktop icon, a formed piece (light body, six lit arms) painted at any size.
#pragma once

#include "tools/image/png_file.h"

// A square icon of `size` pixels, transparent around the piece.
Rgba8Image PaintIcon(int size);
