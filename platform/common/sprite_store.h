// sprite_store.h: the CPU images held under the game's sprite numbers.
#pragma once

#include "platform/raster/image.h"

// The image under a sprite number, or nullptr when the number is empty. Valid until the number is
// loaded, freed or captured again.
const Image* FindSprite(int spriteId);
// Puts an image under a sprite number, replacing what it held, and tells the backend.
void StoreSprite(int spriteId, Image image);
