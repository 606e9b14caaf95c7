// sprite_textures.cpp: frame drawing of sprites and clearing, with one GPU texture per sprite.
#include <SDL.h>

#include <climits>
#include <map>
#include <utility>
#include <vector>

#include "platform/backend.h"
#include "platform/sdl/sdl_context.h"
#include "platform/sdl/speedups/partial_present.h"
#include "platform/sdl/speedups/speedup_switches.h"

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

// The open composition's canvas: a streaming texture locked for writing, taken from its sprite.
GameTexture CanvasTexture;

Uint32 TextureFormat(bool opaque) {
  const Uint32 windowFormat = GameWindow ? SDL_GetWindowPixelFormat(GameWindow) : 0;
  // The window's format serves only where its memory layout is the image's own, alpha left out.
  return opaque && windowFormat == SDL_PIXELFORMAT_RGB888 ? SDL_PIXELFORMAT_RGB888
                                                          : SDL_PIXELFORMAT_ARGB8888;
}

bool Fits(const GameTexture& texture, Uint32 format, int access, int width, int height) {
  Uint32 textureFormat = 0;
  int textureAccess = 0;
  SDL_QueryTexture(texture.texture, &textureFormat, &textureAccess, nullptr, nullptr);
  return texture.width == width && texture.height == height && textureFormat == format &&
         textureAccess == access;
}

// A spare texture of this size, format and access, taken out of the spares; texture null when none
// fits.
GameTexture TakeSpare(Uint32 format, int access, int width, int height) {
  for (auto spare = SpareTextures.begin(); spare != SpareTextures.end(); ++spare) {
    if (Fits(*spare, format, access, width, height)) {
      const GameTexture found = *spare;
      SpareTextures.erase(spare);
      return found;
    }
  }
  return {};
}

GameTexture MakeTexture(Uint32 format, int access, int width, int height) {
  GameTexture texture;
  texture.texture = SDL_CreateTexture(GameRenderer, format, access, width, height);
  texture.width = width;
  texture.height = height;
  return texture;
}

// The texture a composition for `spriteId` is drawn into: the one the sprite is drawn from now when
// it fits (a level's backdrop replacing the last one), else a spare, else a new one. The sprite's
// own is taken from it either way.
GameTexture TextureForCanvas(int spriteId, int width, int height) {
  const Uint32 format = TextureFormat(true);
  const int access = SDL_TEXTUREACCESS_STREAMING;
  GameTexture texture;
  const auto own = SpriteTextures.find({spriteId, true});
  if (own != SpriteTextures.end() && Fits(own->second, format, access, width, height)) {
    texture = own->second;
    SpriteTextures.erase(own);
  }
  BackendForgetSprite(spriteId);
  if (!texture.texture) {
    texture = TakeSpare(format, access, width, height);
  }
  if (!texture.texture) {
    texture = MakeTexture(format, access, width, height);
  }
  return texture;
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
  GameTexture texture = TakeSpare(format, SDL_TEXTUREACCESS_STATIC, width, height);
  if (!texture.texture) {
    texture = MakeTexture(format, SDL_TEXTUREACCESS_STATIC, width, height);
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

PixelView BackendOpenCanvas(int spriteId, std::int64_t width, std::int64_t height) {
  if (!GameRenderer || width <= 0 || height <= 0 || width > INT_MAX || height > INT_MAX) {
    return {};
  }
  // Draws held back may name the texture about to be written.
  DrawHeldBack();
  GameTexture texture =
      TextureForCanvas(spriteId, static_cast<int>(width), static_cast<int>(height));
  void* pixels = nullptr;
  int pitch = 0;
  if (!texture.texture || SDL_LockTexture(texture.texture, nullptr, &pixels, &pitch) != 0) {
    if (texture.texture) {
      SDL_DestroyTexture(texture.texture);
    }
    return {};
  }
  // Rows of whole pixels only; a texture laid out otherwise leaves the composition to the CPU
  // canvas.
  if (pitch < width * 4 || pitch % 4 != 0) {
    SDL_UnlockTexture(texture.texture);
    RetireTexture(texture);
    return {};
  }
  CanvasTexture = texture;
  return {static_cast<std::uint32_t*>(pixels), width, height, pitch / 4};
}

void BackendCloseCanvas(int spriteId, bool keep) {
  if (!CanvasTexture.texture) {
    return;
  }
  GameTexture texture = std::exchange(CanvasTexture, GameTexture{});
  SDL_UnlockTexture(texture.texture);
  // New contents under a new serial: a frame drawing it never repeats one drawn before.
  texture.serial = ++LastSerial;
  if (keep) {
    BackendForgetSprite(spriteId);
    SpriteTextures[{spriteId, true}] = texture;
  } else {
    RetireTexture(texture);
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

// Worth and reasons: platform/raster/huge_pages.h and the commit that added it.
// Off: QUORVANE_SDL_PLAIN=hugepictures.
bool BackendWantsHugePicturePages() {
  return SpeedUpOn(SpeedUp::HugePictures);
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
  if (CanvasTexture.texture) {
    DestroyGameTexture(std::exchange(CanvasTexture, GameTexture{}));
  }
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
