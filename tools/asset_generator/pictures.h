// pictures.h: the full-screen background pictures, one theme in eight palettes.
#pragma once

#include "tools/image/canvas.h"

inline constexpr int PictureCount = 8;
// Picture `index` (0..7), 1920 x 1080: a luminous nebula, calm in the middle where the board lies.
Rgb8Image PaintPicture(int index);
