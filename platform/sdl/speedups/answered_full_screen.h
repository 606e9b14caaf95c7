// answered_full_screen.h: under a window manager, SDL's wait for the answer to its full-screen
// request ends when the answer comes.
//
// Once SDL has mapped a window that is to be full-screen, it asks the window manager for the
// full-screen state and then watches the window for up to 100 ms, looking every 10 ms, until its
// position or size changes. The game's window is opened the size of the desktop, which is the size
// the window manager then gives it: nothing changes, and SDL waits the whole 100 ms before the game
// can draw anything, and as long again when the window is closed. Opened one row taller than the
// desktop (the extra row off the screen), the window changes size the moment the window manager
// makes it full-screen, and SDL goes on at the first look after that. The window is opened hidden
// and made full-screen before it is shown, which is what SDL does itself for a window opened
// full-screen: SDL sends the same requests in the same order, and the window ends full-screen
// desktop in SDL's eyes and the window manager's, the size of the desktop, as before. A window
// manager that refuses the state leaves the row off the screen and the wait as it was.
//
// Worth: the first paint under openbox, without / with, 1.89 [1.68-2.12] at 1920 x 1080 (190 ->
// 101 ms) and 2.10 [1.96-2.22] at 1280 x 720 (180 -> 87 ms); 1.41 [1.26-2.66] at 1920 x 1080
// while another build loaded both cores. The CPU spent by the first frame does not move (1.00
// [0.90-1.04]), nor does anything without a window manager, where the window is opened as before
// (medians [lowest-highest] of 7 runs, `frame_harness.py --first-paint --wm none,openbox
// --without fullscreen`, commit c97bddf). Ending the game under openbox, from SIGTERM to its exit:
// 118 [116-127] -> 24 [15-26] ms (6 runs each).
// Off: QUORVANE_SDL_PLAIN=fullscreen. Unnecessary once SDL stops waiting for a window that is
// already where the window manager puts it.
#pragma once

#include <SDL.h>

// Opens the game's window full-screen desktop over `desktop`, under a window manager, with
// `flags` (not the full-screen ones) as well; null when SDL cannot open it.
SDL_Window* OpenFullScreenWindowAnswered(const char* title, const SDL_Rect& desktop, Uint32 flags);
