// sprite_textures.cpp: frame drawing of sprites and clearing, with one GPU texture per sprite.
#include <SDL.h>

#include <map>
#include <utility>
#include <vector>

#include "platform/backend.h"
#include "platform/sdl/frame_record.h"
#include "platform/sdl/sdl_context.h"

namespace {

// A sprite's texture for opaque draws and the one for blended draws, made from its CPU image on the
// first draw of each kind; dropped when the image is replaced or freed.
using TextureKey = std::pair<int, bool>;
std::map<TextureKey, GameTexture> SpriteTextures;

// Textures of replaced sprites, kept for the next image of the same size and format: a level's
// backdrop then fills the last level's texture rather than touching fresh memory.
constexpr std::size_t MostSpareTextures = 2;
std::vector<GameTexture> SpareTextures;

std::uint64_t LastSerial = 0;

Uint32 TextureFormat(bool opaque) {
  const Uint32 windowFormat = GameWindow ? SDL_GetWindowPixelFormat(GameWindow) : 0;
  // The window's format serves only where its memory layout is the image's own, alpha left out.
  return opaque && windowFormat == SDL_PIXELFORMAT_RGB888 ? SDL_PIXELFORMAT_RGB888
                                                          : SDL_PIXELFORMAT_ARGB8888;
}

// A spare texture of this size and format, taken out of the spares; texture null when none fits.
GameTexture TakeSpare(Uint32 format, int width, int height) {
  for (auto spare = SpareTextures.begin(); spare != SpareTextures.end(); ++spare) {
    Uint32 spareFormat = 0;
    SDL_QueryTexture(spare->texture, &spareFormat, nullptr, nullptr, nullptr);
    if (spare->width == width && spare->height == height && spareFormat == format) {
      const GameTexture found = *spare;
      SpareTextures.erase(spare);
      return found;
    }
  }
  return {};
}

GameTexture TextureForSprite(int spriteId, const Image& image, bool opaque) {
  const TextureKey key{spriteId, opaque};
  auto found = SpriteTextures.find(key);
  if (found != SpriteTextures.end()) {
    return found->second;
  }
  if (image.pixels.empty()) {
    return {};  // a capture kept only as an opaque texture
  }
  const GameTexture texture = CreateTextureFromImage(image, opaque);
  if (texture.texture) {
    SpriteTextures[key] = texture;
  }
  return texture;
}

}  // namespace

GameTexture CreateTextureFromImage(const Image& image, bool opaque) {
  const Uint32 format = TextureFormat(opaque);
  const int width = static_cast<int>(image.width);
  const int height = static_cast<int>(image.height);
  GameTexture texture = TakeSpare(format, width, height);
  if (!texture.texture) {
    texture.texture =
        SDL_CreateTexture(GameRenderer, format, SDL_TEXTUREACCESS_STATIC, width, height);
    texture.width = width;
    texture.height = height;
  }
  if (texture.texture) {
    SDL_UpdateTexture(texture.texture, nullptr, image.pixels.data(),
                      static_cast<int>(image.width * sizeof(std::uint32_t)));
    texture.serial = ++LastSerial;
  }
  return texture;
}

void RetireTexture(const GameTexture& texture) {
  // A held-back draw of this texture must be drawn before its contents change.
  DrawHeldBack();
  SpareTextures.push_back(texture);
  if (SpareTextures.size() > MostSpareTextures) {
    SDL_DestroyTexture(SpareTextures.front().texture);
    SpareTextures.erase(SpareTextures.begin());
  }
}

void DestroyGameTexture(const GameTexture& texture) {
  DrawHeldBack();
  SDL_DestroyTexture(texture.texture);
}

void DrawTextureAt(const GameTexture& texture, std::int64_t x, std::int64_t y, int alpha,
                   bool opaque, SDL_Color colour) {
  FrameDraw draw;
  draw.texture = texture.texture;
  draw.serial = texture.serial;
  draw.target = {ClampToInt(x), ClampToInt(y), texture.width, texture.height};
  draw.alpha = static_cast<Uint8>(opaque ? 255 : SDL_clamp(alpha, 0, 255));
  draw.opaque = opaque;
  draw.colour = colour;
  RecordDraw(draw);
}

void BackendDrawSprite(int spriteId, const Image& image, std::int64_t x, std::int64_t y, int alpha,
                       bool opaque) {
  if (!GameRenderer || image.width <= 0 || image.height <= 0) {
    return;
  }
  const GameTexture texture = TextureForSprite(spriteId, image, opaque);
  if (texture.texture) {
    DrawTextureAt(texture, x, y, alpha, opaque);
  }
}

void BackendForgetSprite(int spriteId) {
  for (const bool opaque : {true, false}) {
    auto found = SpriteTextures.find({spriteId, opaque});
    if (found != SpriteTextures.end()) {
      RetireTexture(found->second);
      SpriteTextures.erase(found);
    }
  }
}

// Compositions are drawn opaque (the title picture, the level backdrops), so the canvas goes
// straight into an opaque texture; its pure black needs no keying there, having no alpha to key.
bool BackendKeepsCapture(int spriteId, const Image& canvas) {
  if (!GameRenderer) {
    return false;
  }
  BackendForgetSprite(spriteId);
  const GameTexture texture = CreateTextureFromImage(canvas, true);
  if (!texture.texture) {
    return false;
  }
  SpriteTextures[{spriteId, true}] = texture;
  return true;
}

void DestroySpriteTextures() {
  for (auto& [key, texture] : SpriteTextures) {
    DestroyGameTexture(texture);
  }
  SpriteTextures.clear();
  for (const GameTexture& spare : SpareTextures) {
    DestroyGameTexture(spare);
  }
  SpareTextures.clear();
  ForgetFrames();
}

void BackendClearScreen(Rgb colour) {
  if (!GameRenderer) {
    return;
  }
  FrameDraw draw;
  draw.target = {0, 0, static_cast<int>(OpenedScreenWidth), static_cast<int>(OpenedScreenHeight)};
  draw.colour = {colour.red, colour.green, colour.blue, 255};
  RecordDraw(draw);
}
