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
// Worth: see the head of the commit that brought it. Off: QUORVANE_SDL_PLAIN=queue. Unnecessary
// where the display's own compositor animates cheaply, or once SDL can queue frames itself.
#pragma once

#include <cstdint>
#include <optional>

#include "platform/platform.h"

// Shows the cycle from the X server's queue until input comes, and then waits for the refresh
// tick at which an unbroken run of frames would have sampled it: returns the ticks slept through
// before it. None, with nothing changed on screen, when the cycle cannot be queued here (the next
// frame is then drawn whole); a cycle declined once is not tried again until the frame loop takes
// a window event.
std::optional<std::int64_t> RestWhileLooksQueued(const LookCycle& cycle);
// Drops whatever is queued (before the renderer and the window go away).
void ForgetQueuedLooks();
