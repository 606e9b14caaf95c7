// composition.h: the screen-sized CPU canvas that drawing goes to between BeginComposition and
// CaptureComposition.
#pragma once

#include "platform/raster/image.h"

// The open composition's canvas, or nullptr when no composition is open.
Image* CompositionCanvas();
