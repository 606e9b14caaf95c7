// colour.h: the game's Rgb as a raster drawing colour.
#pragma once

#include "platform/platform.h"
#include "platform/raster/pixel.h"

inline PixelColour ToPixelColour(Rgb colour) {
  return {colour.red, colour.green, colour.blue};
}
