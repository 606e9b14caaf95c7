// huge_page_blocks.h: SDL's memory functions, with screen-sized blocks on transparent huge pages.
//
// Worth: about 27 ms off the time to the first frame (334 -> 307 ms, medians of 9 alternating runs
// under Xvfb, commit ee55d6d). Off: QUORVANE_SDL_PLAIN=hugepages. Unnecessary once SDL no longer
// zeroes a new texture's pixels, or once the C library puts large blocks on huge pages by itself
// for the whole process.
#pragma once

// Hands SDL allocators that start every block of 2 MiB or more on a 2 MiB boundary, advised for
// 2 MiB pages; smaller blocks come from the C library as before. Every block is the C library's,
// so that a library SDL hands one to may free it with free(). A texture the size
// of the screen is zeroed by SDL when it is made: on ordinary pages that is about two thousand page
// faults, on huge pages four. Must be called before any other SDL call.
void UseHugePagesForLargeSdlBlocks();
