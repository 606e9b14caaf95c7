// frame_draw.h: one draw of a frame on the screen, compared with others and played on a renderer.
#pragma once

#include <SDL.h>

#include <cstdint>

// One draw on the screen: a whole texture copied to `target`, or (texture null) a clear to
// `colour`.
struct FrameDraw {
  SDL_Texture* texture = nullptr;
  // Names the texture's contents: never reused, so a replaced texture never matches its forerunner.
  std::uint64_t serial = 0;
  SDL_Rect target{};
  Uint8 alpha = 255;
  bool opaque = true;
  SDL_Color colour{255, 255, 255, 255};

  bool operator==(const FrameDraw& other) const;
};

// Plays one draw on the renderer. A clear fills the whole screen; `clipped` plays it as a fill,
// which keeps to the renderer's clip rectangle (SDL's own clear ignores it) and writes the same
// pixels.
void PlayDraw(SDL_Renderer* renderer, const FrameDraw& draw, bool clipped = false);

// True when the draw is opaque and covers the whole of `screen`: nothing beneath it shows, so two
// frames that begin with it agree on everything below the draws that follow.
bool CoversScreen(const FrameDraw& draw, const SDL_Rect& screen);
