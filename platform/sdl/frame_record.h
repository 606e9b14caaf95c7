// frame_record.h: the draws of each frame, held back while they repeat the frame on screen.
//
// A frame that would put exactly the pixels of the frame already on screen (the title or the ending
// with the pointer still) is neither drawn nor presented: every draw of it names the same texture
// contents, place, alpha and colour as the draw at the same position in the shown frame. Draws are
// held back while they match; the first one that differs plays the held-back ones and draws from
// then on, so a changing frame costs what it always did. What is on screen at each refresh is the
// same either way.
#pragma once

#include <SDL.h>

#include <cstddef>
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

// Adds a draw to the frame being made; it is drawn now, or held back while the frame repeats.
void RecordDraw(const FrameDraw& draw);
// Draws whatever is held back: called before a texture that a held-back draw names is destroyed.
void DrawHeldBack();
// Ends the frame: true when it differs from the one on screen (or a redraw was asked for) and has
// now been drawn in full, to be presented; false when it repeats the shown frame and was not drawn.
bool FinishFrame();
// How many draws the frame on screen is made of.
std::size_t ShownDrawCount();
// The next frame is drawn and presented whatever it holds: the window's contents were lost or
// moved.
void RedrawNextFrame();
// Forgets the shown frame and anything held back (the renderer is going away).
void ForgetFrames();
