// noisy_texture.h: a texture of random pixels, so that any pixel drawn wrongly from it shows.
#pragma once

#include <SDL.h>

#include <cstddef>
#include <random>
#include <vector>

inline SDL_Texture* NoisyTexture(SDL_Renderer* renderer, Uint32 format, int width, int height,
                                 std::mt19937& random) {
  SDL_Texture* texture =
      SDL_CreateTexture(renderer, format, SDL_TEXTUREACCESS_STATIC, width, height);
  std::vector<Uint32> pixels(static_cast<std::size_t>(width) * height);
  for (Uint32& pixel : pixels) {
    pixel = static_cast<Uint32>(random());
  }
  SDL_UpdateTexture(texture, nullptr, pixels.data(), width * 4);
  return texture;
}
