// sprites.cpp: loading, freeing and measuring sprites, kept as CPU images by number.
#include <future>
#include <map>
#include <utility>

#include "platform/backend.h"
#include "platform/common/asset_reports.h"
#include "platform/common/paths.h"
#include "platform/common/shared_platform.h"
#include "platform/common/sprite_store.h"
#include "platform/platform.h"
#include "platform/raster/decode.h"
#include "platform/raster/huge_pages.h"

namespace {

std::map<int, Image> Sprites;
// Storage of a replaced or freed sprite, for the next picture.
Image Spare;

// A picture file read and decoded, and why not where it could not be.
struct LoadedPicture {
  PictureProblem problem = PictureProblem::None;
  Image image;
  int error = 0;  // the errno of an Unreadable file
};

// Pictures being decoded on a worker thread, by path.
std::map<std::string, std::future<LoadedPicture>> Prefetches;

// Decodes into `picture`'s image, reusing its storage.
LoadedPicture LoadPictureInto(const std::string& path, LoadedPicture picture) {
  picture.problem = LoadImageFileInto(NativePath(path), picture.image);
  picture.error = LastPictureReadError();
  return picture;
}

// The picture under `path`: a prefetched one, waited for, or one decoded now into spare storage.
LoadedPicture LoadPicture(const std::string& path) {
  const auto prefetched = Prefetches.find(path);
  if (prefetched == Prefetches.end()) {
    return LoadPictureInto(path, {PictureProblem::None, TakeSpareImage()});
  }
  LoadedPicture picture = prefetched->second.get();
  Prefetches.erase(prefetched);
  return picture;
}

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

// The replaced image is let go rather than kept as the spare: where the backend keeps captures,
// level pictures go straight onto the canvas and no picture-sized spare is wanted (on the title it
// would be the title picture, 8 MB held for nothing).
void StoreSpriteSize(int spriteId, std::int64_t width, std::int64_t height) {
  Image sized;
  sized.width = width;
  sized.height = height;
  std::swap(Sprites[spriteId], sized);
}

void DropAllSprites() {
  Prefetches.clear();  // waits for decodes under way
  Sprites.clear();
  Spare = Image{};
}

void PrefetchSprite(const std::string& path) {
  AdviseHugePagesForPictures(BackendWantsHugePicturePages());
  if (Prefetches.count(path) == 0) {
    Prefetches[path] = std::async(std::launch::async, LoadPictureInto, path, LoadedPicture{});
  }
}

void LoadSprite(int spriteId, const std::string& path) {
  AdviseHugePagesForPictures(BackendWantsHugePicturePages());
  LoadedPicture picture = LoadPicture(path);
  if (picture.problem == PictureProblem::None) {
    StoreSprite(spriteId, std::move(picture.image));
  } else {
    ReportUnloadedAsset(path, PictureProblemReason(picture.problem, picture.error));
    RecycleImage(std::move(picture.image));
  }
}

// A freed number's storage goes back to the system rather than to the spare: a number is freed
// when its picture is not wanted for a while (the title's logo, through all the levels).
void FreeSprite(int spriteId) {
  const auto found = Sprites.find(spriteId);
  if (found != Sprites.end()) {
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
