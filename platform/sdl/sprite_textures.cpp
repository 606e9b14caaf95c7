// sprite_textures.cpp: frame drawing of sprites and clearing, with one GPU texture per sprite.
#include <SDL.h>

#include <map>

#include "platform/backend.h"
#include "platform/sdl/sdl_context.h"

namespace {

// Made from the sprite's CPU image on its first draw; dropped when the image is replaced or freed.
std::map<int, SDL_Texture*> SpriteTextures;

SDL_Texture* TextureForSprite(int spriteId, const Image& image) {
  auto found = SpriteTextures.find(spriteId);
  if (found != SpriteTextures.end()) {
    return found->second;
  }
  SDL_Texture* texture = CreateTextureFromImage(image);
  if (texture) {
    SpriteTextures[spriteId] = texture;
  }
  return texture;
}

}  // namespace

SDL_Texture* CreateTextureFromImage(const Image& image) {
  SDL_Texture* texture =
      SDL_CreateTexture(GameRenderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC,
                        static_cast<int>(image.width), static_cast<int>(image.height));
  if (texture) {
    SDL_UpdateTexture(texture, nullptr, image.pixels.data(),
                      static_cast<int>(image.width * sizeof(std::uint32_t)));
  }
  return texture;
}

void DrawTextureAt(SDL_Texture* texture, std::int64_t x, std::int64_t y, int alpha, bool opaque) {
  int width = 0;
  int height = 0;
  SDL_QueryTexture(texture, nullptr, nullptr, &width, &height);
  const SDL_Rect target{ClampToInt(x), ClampToInt(y), width, height};
  SDL_SetTextureBlendMode(texture, opaque ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
  SDL_SetTextureAlphaMod(texture, static_cast<Uint8>(opaque ? 255 : SDL_clamp(alpha, 0, 255)));
  SDL_RenderCopy(GameRenderer, texture, nullptr, &target);
}

void BackendDrawSprite(int spriteId, const Image& image, std::int64_t x, std::int64_t y, int alpha,
                       bool opaque) {
  if (!GameRenderer || image.width <= 0 || image.height <= 0) {
    return;
  }
  if (SDL_Texture* texture = TextureForSprite(spriteId, image)) {
    DrawTextureAt(texture, x, y, alpha, opaque);
  }
}

void BackendForgetSprite(int spriteId) {
  auto found = SpriteTextures.find(spriteId);
  if (found != SpriteTextures.end()) {
    SDL_DestroyTexture(found->second);
    SpriteTextures.erase(found);
  }
}

void DestroySpriteTextures() {
  for (auto& [spriteId, texture] : SpriteTextures) {
    SDL_DestroyTexture(texture);
  }
  SpriteTextures.clear();
}

void BackendClearScreen(Rgb colour) {
  if (!GameRenderer) {
    return;
  }
  SDL_SetRenderDrawBlendMode(GameRenderer, SDL_BLENDMODE_NONE);
  SDL_SetRenderDrawColor(GameRenderer, colour.red, colour.green, colour.blue, 255);
  SDL_RenderClear(GameRenderer);
}
