// queued_looks.h: a screen whose only change is a cycle of looks (the glow pulse) is shown by the
// X server from frames queued ahead, while the game sleeps until input.
//
// With the pointer still, a glowing play screen changes at every refresh, but only by the pulse's
// alpha, which runs through 13 values in a cycle of 26 frames. Each look is drawn once, exactly as
// its frame would be drawn, and the areas where any two looks differ are kept on the server, one
// pixmap per look (speedups/present_queue.h). The frames of the next second and a half are then
// queued for their refreshes, and the game sleeps until input comes, an end is asked for, or the
// queue needs topping up. Input drops every frame not yet shown, the next frame is drawn whole,
// and the pulse moves on by the frames slept, so that the screen and the pulse stand where an
// unbroken run of frames would have left them, and input is sampled at the same refresh.
//
// Worth: on level 101 with links glowing (1920 x 1080, pointer still) the game, the X server and
// the sound server together 2.00 -> 0.86 % of a core, 2.33 [1.74-3.60] times less, and with a
// piece carried 1.92 -> 0.74 %; the game's own share 1.39 -> 0.04 %, its main thread's wake-ups
// 60 -> 2 a second; the X server's share stays about the same (0.62 -> 0.75 %), as it copies the
// same pixels at every refresh either way (frame harness --runs 3 --audio pulse --wm openbox
// --without queue, medians [range of the ratios]; the commit that brought it). Off:
// QUORVANE_SDL_PLAIN=queue. Unnecessary once SDL can queue frames ahead itself, or where the game
// draws through a compositor that animates for it.
//
// Each queued frame but the first copies only the 8 x 8 tiles in which its look differs from the
// look before it (kept per pair of looks shown one after the other; a frame that repeats the look
// before it copies nothing). On level 101 that is about 32,000 of the 51,000 pixels of the changing
// areas at each refresh, in about 80 rectangles. Worth: links glowing 0.657 -> 0.624 % of a core,
// 1.13 [1.04-1.19] times less, a piece carried 0.665 -> 0.588 %, 1.13 [1.03-1.22]; the X server's
// share 0.611 -> 0.573 % (frame harness --runs 3 --seconds 10 --audio pulse --wm openbox
// --without tiles; the commit that brought it). The server pays for each rectangle as well as for
// each pixel, and 8 x 8 cost it least of the shapes tried on level 101, in 6 alternating rounds of
// its CPU over 10 s, as times the cost of 8 x 8 (median [range]): whole areas 1.11 [1.04-1.36],
// 4 x 4 tiles 1.06 [1.02-1.14], single pixels 2.79 [2.45-3.00], each row's runs of changed pixels
// (gaps of up to 4 bridged) 1.52 [1.42-1.66], the same two rows at a time (gaps up to 16) 1.16
// [1.12-1.62]. Off: QUORVANE_SDL_PLAIN=tiles.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>

#include "platform/platform.h"

// Shows the cycle (asked for once the cheap checks pass) from the X server's queue until input
// comes, and then waits for the refresh tick at which an unbroken run of frames would have sampled
// it: returns the ticks slept through before it. None, with nothing changed on screen, when the
// cycle cannot be queued here (the next frame is then drawn whole); a cycle declined once is not
// tried again until the frame loop takes a window event.
std::optional<std::int64_t> RestWhileLooksQueued(const std::function<LookCycle()>& makeCycle);
// Drops whatever is queued (before the renderer and the window go away).
void ForgetQueuedLooks();
