// first_frame_put.h: the first frame goes to the X server through the connection, not through the
// shared memory that SDL made for the window's image.
//
// SDL's software renderer presents by XShmPutImage from a shared-memory segment the size of the
// screen, then waits for the server (XSync). At the first present the server has just attached that
// segment and has never touched it: reading it faults on each of its two thousand pages in the
// server, which in a virtual machine cost the first present 30-105 ms (8 MB at 1920 x 1080; the
// second present of the same segment, 0.7 ms), all of it while the game waits. Sent as an
// ordinary XPutImage, the same pixels travel through the socket and the server reads them with
// its own copy: 20-43 ms for the first frame, on the same machine. Once the first frame is shown,
// SDL presents the same frame again through the shared memory, so that the server's first touch of
// the segment comes while the title stands rather than at the first frame of a level; from then on
// every frame is presented by SDL as before.
//
// Worth: the first paint at 1920 x 1080 with no window manager, without / with, 1.21 [0.71-1.45],
// 1.24 [0.59-1.76] and 1.39 [1.06-2.21] in three harness runs of 7; under openbox 1.06
// [0.65-1.51] and 1.20 [0.78-1.59]; none at 1280 x 720 (0.98-1.02), where the image is 3.5 MB.
// The socket's copy costs the game about a tenth more CPU by its first frame (0.86-0.95)
// (`frame_harness.py --first-paint --without firstput`, commit 80650b2).
// Off: QUORVANE_SDL_PLAIN=firstput. Unnecessary once the X server maps the segment populated, or
// the machine's page faults are cheap.
#pragma once

#include <SDL.h>

// For the first frame only: sends the frame that SDL's software renderer drew into the window
// surface with XPutImage on the window's X connection and waits for the server, as SDL would have.
// True when it did (the frame is then shown, and SDL's own present is skipped); false for every
// later frame, with the speed-up off, and where the window is not an X11 window drawn by the
// software renderer, leaving the present to SDL.
bool PutFirstFrameThroughConnection(SDL_Renderer* renderer, SDL_Window* window);
// Called after every frame shown: after the first frame that went through the connection, has SDL
// present the same pixels again through its shared memory (nothing on the screen changes), once.
void PresentFirstFrameAgainThroughSharedMemory(SDL_Window* window);
