// sprite_store.h: the CPU images held under the game's sprite numbers.
#pragma once

#include "platform/raster/image.h"

// The image under a sprite number, or nullptr when the number is empty. Valid until the number is
// loaded, freed or captured again.
const Image* FindSprite(int spriteId);
// Puts an image under a sprite number, replacing what it held, and tells the backend.
void StoreSprite(int spriteId, Image image);
// Puts a captured picture's size under a sprite number whose pixels the backend holds itself (see
// BackendKeepsCapture), replacing what it held.
void StoreSpriteSize(int spriteId, std::int64_t width, std::int64_t height);

// Pixel storage is recycled rather than made afresh for every level: a replaced sprite's storage
// is kept (the largest one) for the next picture decoded or captured. A freed sprite's is not.
Image TakeSpareImage();
void RecycleImage(Image image);
