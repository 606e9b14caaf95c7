// partial_present.h: the draws of each frame, held back while they repeat the frame on screen.
//
// A frame that would put exactly the pixels of the frame already on screen (the title or the ending
// with the pointer still) is neither drawn nor presented: every draw of it names the same texture
// contents, place, alpha and colour as the draw at the same position in the shown frame. Draws are
// held back while they match; the first one that differs plays the held-back ones and draws from
// then on, so a changing frame costs what it always did. What is on screen at each refresh is the
// same either way.
//
// Where the screen keeps what was presented last (SDL's software renderer), a frame that differs
// is held back whole and drawn and presented only where it differs (partial_present_areas.h).
//
// Worth: on level 30 with the pointer still, a play frame's CPU 1.44 -> 0.50 ms (0.34x -> 0.09x of
// the floor, frame harness, commit a038048); a still title is neither drawn nor presented (commit
// 41f4ff3). Off: QUORVANE_SDL_PLAIN=present. Unnecessary where presenting a whole frame is cheap
// (an accelerated renderer, which draws whole frames anyway), that is wherever the X server offers
// a GPU path.
#pragma once

#include <SDL.h>

#include <cstddef>
#include <vector>

#include "platform/sdl/speedups/partial_present_areas.h"

// How a finished frame reaches the screen.
enum class FrameOutcome {
  Repeated,      // it repeats the frame on screen and was not drawn
  DrawnWhole,    // drawn over the whole screen: present it all
  DrawnInAreas,  // drawn inside ChangedAreasOfFrame() only: present those
};

// Called once the renderer exists: true when the screen keeps its pixels from one present to the
// next, so that a frame may be drawn and presented in part.
void DrawFramesInPart(bool inPart);
// Adds a draw to the frame being made; it is drawn now, or held back.
void RecordDraw(const FrameDraw& draw);
// Draws whatever is held back: called before a texture that a held-back draw names is destroyed.
void DrawHeldBack();
// Ends the frame: draws what is still held back, where it is needed, and says how to present it.
FrameOutcome FinishFrame();
// The areas the last frame finished as DrawnInAreas was drawn in; none overlaps another.
const std::vector<SDL_Rect>& ChangedAreasOfFrame();
// How many draws the frame on screen is made of.
std::size_t ShownDrawCount();
// The next frame is drawn and presented whole whatever it holds: the window's contents were lost
// or moved.
void RedrawNextFrame();
// Asks for a whole redraw when the event says the window was uncovered, resized, moved or shown,
// or the renderer lost its contents: what the screen showed may be gone.
void RedrawAfterWindowChange(const SDL_Event& event);
// Forgets the shown frame, anything held back and every kept area (the renderer is going away).
void ForgetFrames();
