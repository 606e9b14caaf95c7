// sprites.cpp: loading, freeing and measuring sprites, kept as CPU images by number.
#include <map>
#include <utility>

#include "platform/backend.h"
#include "platform/common/paths.h"
#include "platform/common/shared_platform.h"
#include "platform/common/sprite_store.h"
#include "platform/platform.h"
#include "platform/raster/decode.h"

namespace {

std::map<int, Image> Sprites;
// Storage of a replaced or freed sprite, for the next picture.
Image Spare;

}  // namespace

Image TakeSpareImage() {
  return std::exchange(Spare, Image{});
}

void RecycleImage(Image image) {
  if (image.pixels.capacity() > Spare.pixels.capacity()) {
    Spare = std::move(image);
  }
}

const Image* FindSprite(int spriteId) {
  const auto found = Sprites.find(spriteId);
  return found == Sprites.end() ? nullptr : &found->second;
}

void StoreSprite(int spriteId, Image image) {
  std::swap(Sprites[spriteId], image);
  RecycleImage(std::move(image));
  BackendForgetSprite(spriteId);
}

void StoreSpriteSize(int spriteId, std::int64_t width, std::int64_t height) {
  Image sized;
  sized.width = width;
  sized.height = height;
  std::swap(Sprites[spriteId], sized);
  RecycleImage(std::move(sized));
}

void DropAllSprites() {
  Sprites.clear();
  Spare = Image{};
}

void LoadSprite(int spriteId, const std::string& path) {
  Image image = TakeSpareImage();
  if (LoadImageFileInto(NativePath(path), image) == PictureProblem::None) {
    StoreSprite(spriteId, std::move(image));
  } else {
    RecycleImage(std::move(image));
  }
}

void FreeSprite(int spriteId) {
  const auto found = Sprites.find(spriteId);
  if (found != Sprites.end()) {
    RecycleImage(std::move(found->second));
    Sprites.erase(found);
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
