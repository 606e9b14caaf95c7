// remembered_areas.h: the pixels of an area drawn in part, kept and copied back when the same draws
// come to the same area again.
//
// While glows pulse, the areas a frame is drawn in hold the same draws frame after frame but for a
// glow's alpha, which comes back to the same value every 26 frames. Composing such an area blends
// every layer that reaches into it (backdrop, bar, arm, glow, body) through SDL's per-pixel
// blitters; copying the kept result is one opaque copy. An area's draws are remembered when they
// come a second time, and its pixels are kept from the third on, so that areas that never come
// back (a pointer or a carried piece moving) cost only the look-up. The kept pixels are read back
// from the very composition they stand for, so a copy puts exactly what composing would.
//
// Worth: on level 30 with two links glowing (1920 x 1080, pointer still) the game, the X server and
// the sound server together 2.20 -> 1.65 and 2.73 -> 1.84 % of a core, a play frame's CPU
// 0.27 -> 0.18 and 0.34 -> 0.19 ms (two runs of frame harness --runs 3 --audio pulse --wm openbox
// --without areas, medians; the commit that brought it). What is left is the refresh itself:
// waking, sampling input and sending the areas to the X server 60 times a second, as the pulse
// changes every frame. Off: QUORVANE_SDL_PLAIN=areas. Unnecessary where composing is cheap (an
// accelerated renderer, which draws whole frames anyway) or where SDL's software blitters blend
// with SIMD.
#pragma once

#include <SDL.h>

#include <cstddef>
#include <vector>

#include "platform/sdl/speedups/partial_present_areas.h"

// PlayInside, with each area copied from what was kept of the same draws there, where anything
// was; areas whose draws recur are kept for later frames.
void PlayInsideRemembered(SDL_Renderer* renderer, const std::vector<FrameDraw>& draws,
                          const std::vector<SDL_Rect>& areas);
// Forgets every kept area and destroys its texture: called before the renderer goes away.
void ForgetRememberedAreas();
// How many areas are kept now.
std::size_t KeptAreaCount();
