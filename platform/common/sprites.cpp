// sprites.cpp: loading, freeing and measuring sprites, kept as CPU images by number.
#include <map>
#include <optional>
#include <utility>

#include "platform/backend.h"
#include "platform/common/paths.h"
#include "platform/common/shared_platform.h"
#include "platform/common/sprite_store.h"
#include "platform/platform.h"
#include "platform/raster/decode.h"

namespace {

std::map<int, Image> Sprites;

}  // namespace

const Image* FindSprite(int spriteId) {
  const auto found = Sprites.find(spriteId);
  return found == Sprites.end() ? nullptr : &found->second;
}

void StoreSprite(int spriteId, Image image) {
  Sprites[spriteId] = std::move(image);
  BackendForgetSprite(spriteId);
}

void DropAllSprites() {
  Sprites.clear();
}

void LoadSprite(int spriteId, const std::string& path) {
  DecodedPicture picture = LoadImageFile(NativePath(path));
  if (picture.image) {
    StoreSprite(spriteId, std::move(*picture.image));
  }
}

void FreeSprite(int spriteId) {
  if (Sprites.erase(spriteId) > 0) {
    BackendForgetSprite(spriteId);
  }
}

std::int64_t SpriteWidth(int spriteId) {
  const Image* image = FindSprite(spriteId);
  return image ? image->width : 0;
}

std::int64_t SpriteHeight(int spriteId) {
  const Image* image = FindSprite(spriteId);
  return image ? image->height : 0;
}
