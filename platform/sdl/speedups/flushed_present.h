// flushed_present.h: a frame drawn in part goes to the X server with a flush instead of a round
// trip.
//
// SDL sends the changed areas of its window surface with one XShmPutImage each and then waits in
// XSync for the server to answer: a second wake of the game at every frame, only to learn that the
// server has read the pixels. Here the game sends the same areas of the same shared pixels itself,
// on SDL's own connection to the window: the server is asked to say when it has read them (its
// ShmCompletion event), and the request only flushed. By the next frame, a refresh later, that
// answer has long come in; it is taken off the connection without a wait before anything is drawn
// into the shared pixels again, and only waited for when it has not. The pixels, the areas and the
// moment each frame goes out are the same as SDL's.
//
// The shared pixels are SDL's own window image: its segment is found among the process's
// mappings by the address of the window surface's pixels, and attached to the server a second time
// under a name of the game's, once, at the first frame drawn in part. Whenever anything for this is
// missing (not an X11 window, no MIT-SHM, the surface not in a shared segment, the server refusing
// the attach, no answer within a second), SDL presents as before.
//
// Worth: on the level with the most pieces (96) with links glowing, the game's main thread wakes
// 62-68 instead of 116-117 times a second, one wake per frame where there were two. The CPU of
// the game, the X server and the sound server together, without / with, medians [range of the
// run-by-run ratios]: 2.36 / 1.89 %, 1.20 [1.13-1.61] in one round of three runs; 1.78 / 1.80 %,
// 0.99 [0.82-1.21] in one of five; on the new level 101 (144 draws), 2.48 / 2.58 %, 0.96
// [0.77-1.20] in three, 116 -> 60 wake-ups (frame harness --audio pulse --wm openbox --without
// flush; the commit that brought it; a machine shared with four builds). The server answers SDL's
// round trip within microseconds, so the second wake costs a switch but little time. Off:
// QUORVANE_SDL_PLAIN=flush. Unnecessary once SDL sends its window surface without waiting for
// the server (or the game presents with a GPU path, which waits for the display's refresh anyway).
#pragma once

#include <SDL.h>

#include <vector>

// Sends the areas of the window surface, already drawn, to the screen without waiting for the
// server; false (and nothing sent) when this path cannot be taken, so that SDL presents instead.
bool PresentAreasFlushed(const std::vector<SDL_Rect>& areas);
// Takes the server's word that it has read the last areas sent off the connection, if it has come,
// without waiting: called before each frame's read of the display, so that the word is not taken
// for input.
void TakeAreasReadNotice();
// Called before anything is drawn into the window surface: returns once the server has read the
// pixels of the last areas sent (at once, nearly always).
void AwaitAreasRead();
// An area of the window surface and where it goes in another drawable of the window's depth.
struct SurfaceAreaCopy {
  SDL_Rect from;
  int toX = 0;
  int toY = 0;
};
// Copies areas of the window surface, as drawn now, into `drawable` (a pixmap of the window's
// screen and depth) through the shared pixels, and waits until the server has read them; false
// (nothing copied) when the shared pixels are not attached.
bool CopySurfaceAreasTo(unsigned long drawable, const std::vector<SurfaceAreaCopy>& copies);
// Waits for the last areas sent and lets go of the server's attachment of the shared pixels
// (before the renderer and the window go away).
void ForgetFlushedPresent();
