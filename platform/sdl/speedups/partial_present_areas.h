// partial_present_areas.h: the draws of a frame, the parts of the screen where the next frame can
// differ from the frame on screen, and drawing a frame inside those parts only.
//
// A pixel's colour is made by the draws that cover it, in order, from the opaque draw at the bottom
// up. Draws that the two frames share, in the same order, make the same pixels; only where a draw
// of either frame has no partner in the other can a pixel change. On the play screen that is a
// glow here and there, the pointer and a carried piece: a small part of the screen, which SDL's
// software renderer then composes and sends to the display alone.
#pragma once

#include <SDL.h>

#include <cstdint>
#include <optional>
#include <vector>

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

// Rectangles, none overlapping another, outside which `next` puts exactly the pixels that `shown`
// put on `screen`; empty when the frames show the same. nullopt when the whole screen is to be
// drawn: the frames do not begin with the same opaque draw over the whole screen (so nothing below
// it is known), or the changes cover half the screen or more (where one whole draw is cheaper).
std::optional<std::vector<SDL_Rect>> ChangedAreas(const std::vector<FrameDraw>& shown,
                                                  const std::vector<FrameDraw>& next,
                                                  const SDL_Rect& screen);

// Draws the frame inside the areas only: each area becomes the clip rectangle and every draw that
// reaches into it is played, in order. The clip rectangle is reset afterwards.
void PlayInside(SDL_Renderer* renderer, const std::vector<FrameDraw>& draws,
                const std::vector<SDL_Rect>& areas);
