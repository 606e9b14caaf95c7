// populated_window_surface.h: the window surface's memory is mapped in one step before the first
// frame is drawn into it.
//
// SDL's software renderer draws into the window's X image, a shared-memory segment the size of the
// screen (8 MB at 1920 x 1080) that SDL makes when the renderer is created. The first frame
// writes every pixel of it, and each of its two thousand pages then faults on first touch, one
// trap at a time; in a virtual machine each trap is dear. Asking the kernel to map the whole
// segment at once does the same work without the traps. The pixels stay as SDL made them.
//
// Worth: CPU spent by the first frame, without / with, 1.08 [0.91-1.11] with no window manager and
// 1.15 [0.91-1.23] under openbox at 1920 x 1080, 1.04 and 1.08 at 1280 x 720; the first paint
// moves within its spread (`frame_harness.py --first-paint --without populate`, 7 and 5 runs,
// commit 80650b2). Writing 8 MB of fresh shared memory alone: 24 -> 15 ms of CPU.
// Off: QUORVANE_SDL_PLAIN=populate. Unnecessary once SDL maps its window image populated, or the
// kernel backs shared memory with huge pages.
#pragma once

#include <SDL.h>

// Maps every page of the window surface that SDL's software renderer draws into. Only for a window
// whose renderer draws into its surface (asking for the surface makes one otherwise); nothing where
// the kernel cannot populate a range.
void PopulateWindowSurface(SDL_Window* window);
