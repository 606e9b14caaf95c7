// frame_draw.cpp: comparing and playing the draws of a frame.
#include "platform/sdl/frame_draw.h"

#include <cstdint>

// Decides whether two draws would look the same and puts a draw on the renderer. Equality weighs
// every field that playing reads, plus the serial; colour.a is in neither, as a clear is written
// with 255 and a texture fades by `alpha`.
bool FrameDraw::operator==(const FrameDraw& other) const {
  return texture == other.texture && serial == other.serial && target.x == other.target.x &&
         target.y == other.target.y && target.w == other.target.w && target.h == other.target.h &&
         alpha == other.alpha && opaque == other.opaque && colour.r == other.colour.r &&
         colour.g == other.colour.g && colour.b == other.colour.b;
}

void PlayDraw(SDL_Renderer* renderer, const FrameDraw& draw, bool clipped) {
  if (!draw.texture) {
    SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(renderer, draw.colour.r, draw.colour.g, draw.colour.b, 255);
    if (clipped) {
      SDL_RenderFillRect(renderer, nullptr);
    } else {
      SDL_RenderClear(renderer);
    }
    return;
  }
  // SDL keeps these modes on the texture, so each copy sets all three, or an earlier draw's values
  // would carry over.
  SDL_SetTextureBlendMode(draw.texture, draw.opaque ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
  SDL_SetTextureAlphaMod(draw.texture, draw.alpha);
  SDL_SetTextureColorMod(draw.texture, draw.colour.r, draw.colour.g, draw.colour.b);
  SDL_RenderCopy(renderer, draw.texture, nullptr, &draw.target);
}

bool CoversScreen(const FrameDraw& draw, const SDL_Rect& screen) {
  const SDL_Rect& target = draw.target;
  // Edges are summed in 64 bits so they cannot overflow int. With a screen 800 wide at x 0, a
  // target at -10 needs a width of 810.
  return (!draw.texture || draw.opaque) && target.x <= screen.x && target.y <= screen.y &&
         std::int64_t{target.x} + target.w >= std::int64_t{screen.x} + screen.w &&
         std::int64_t{target.y} + target.h >= std::int64_t{screen.y} + screen.h;
}
