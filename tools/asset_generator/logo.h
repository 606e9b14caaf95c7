// logo.h: the title logo, the word QUORVANE drawn from the game's own stroke alphabet.
#pragma once

#include "tools/image/canvas.h"

Rgb8Image PaintLogo();  // 1000 x 240
