// floor.cpp: the floor that the frame harness measures the game against: a bare SDL2 program that
// shows one full-screen picture with SDL's software renderer, framebuffer acceleration off.
//
// Usage: quorvane_floor PICTURE.bmp [SPRITE.bmp COUNT]
// With a picture only, it draws it once and then waits for events, drawing again only when the
// window is exposed: a bare program's idle cost. With a sprite and a count, it draws the picture
// and COUNT blended copies of the sprite every frame, paced to the display's refresh: a bare
// program drawing as many sprites as a play frame. Escape ends it. With QUORVANE_TRACE=1 it prints
// the time of its first presented frame, and the CPU time spent by then, in the game's own trace
// format.
#include <SDL.h>
#include <sys/resource.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>

#include "bench/first_frame_trace.h"

namespace {

SDL_Texture* LoadTexture(SDL_Renderer* renderer, const char* path) {
  SDL_Surface* surface = SDL_LoadBMP(path);
  if (!surface) {
    std::fprintf(stderr, "quorvane_floor: %s: %s\n", path, SDL_GetError());
    std::exit(1);
  }
  SDL_SetColorKey(surface, SDL_TRUE, SDL_MapRGB(surface->format, 0, 0, 0));
  SDL_Texture* texture = SDL_CreateTextureFromSurface(renderer, surface);
  SDL_FreeSurface(surface);
  return texture;
}

void DrawFrame(SDL_Renderer* renderer, SDL_Texture* picture, SDL_Texture* sprite, int count,
               int width, int height) {
  SDL_RenderCopy(renderer, picture, nullptr, nullptr);
  int spriteWidth = 0;
  int spriteHeight = 0;
  if (sprite) {
    SDL_QueryTexture(sprite, nullptr, nullptr, &spriteWidth, &spriteHeight);
  }
  for (int index = 0; index < count; ++index) {
    // Spread over the screen on a lattice, as pieces are on the board.
    const SDL_Rect target{(index * 137) % (width - spriteWidth),
                          (index * 89) % (height - spriteHeight), spriteWidth, spriteHeight};
    SDL_SetTextureAlphaMod(sprite, static_cast<Uint8>(index % 2 == 0 ? 255 : 200));
    SDL_RenderCopy(renderer, sprite, nullptr, &target);
  }
  SDL_RenderPresent(renderer);
  TraceFirstFrame();
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2 && argc != 4) {
    std::fprintf(stderr, "usage: quorvane_floor PICTURE.bmp [SPRITE.bmp COUNT]\n");
    return 2;
  }
  SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
  if (SDL_Init(SDL_INIT_VIDEO) != 0) {
    std::fprintf(stderr, "quorvane_floor: %s\n", SDL_GetError());
    return 1;
  }
  SDL_Rect bounds{0, 0, 1920, 1080};
  SDL_GetDisplayBounds(0, &bounds);
  SDL_Window* window = SDL_CreateWindow("Quorvane floor", bounds.x, bounds.y, bounds.w, bounds.h,
                                        SDL_WINDOW_FULLSCREEN_DESKTOP | SDL_WINDOW_BORDERLESS);
  SDL_Renderer* renderer = window ? SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE) : nullptr;
  if (!renderer) {
    std::fprintf(stderr, "quorvane_floor: %s\n", SDL_GetError());
    return 1;
  }
  int width = 0;
  int height = 0;
  SDL_GetWindowSize(window, &width, &height);
  SDL_Texture* picture = LoadTexture(renderer, argv[1]);
  SDL_Texture* sprite = argc == 4 ? LoadTexture(renderer, argv[2]) : nullptr;
  const int count = argc == 4 ? std::atoi(argv[3]) : 0;
  if (sprite) {
    SDL_SetTextureBlendMode(sprite, SDL_BLENDMODE_BLEND);
    SDL_RenderSetVSync(renderer, 1);
  }
  bool running = true;
  DrawFrame(renderer, picture, sprite, count, width, height);
  while (running) {
    SDL_Event event;
    const bool got = sprite ? SDL_PollEvent(&event) != 0 : SDL_WaitEvent(&event) != 0;
    bool redraw = sprite != nullptr;
    for (bool more = got; more; more = SDL_PollEvent(&event) != 0) {
      if (event.type == SDL_QUIT ||
          (event.type == SDL_KEYDOWN && event.key.keysym.scancode == SDL_SCANCODE_ESCAPE)) {
        running = false;
      }
      redraw = redraw || event.type == SDL_WINDOWEVENT;
    }
    if (running && redraw) {
      DrawFrame(renderer, picture, sprite, count, width, height);
    }
  }
  SDL_DestroyRenderer(renderer);
  SDL_DestroyWindow(window);
  SDL_Quit();
  return 0;
}
