// huge_page_blocks.h: SDL's memory functions, with screen-sized blocks on transparent huge pages.
#pragma once

// Hands SDL allocators that put every block of 2 MiB or more on a mapping of its own, aligned to
// and advised for 2 MiB pages; smaller blocks come from the C library as before. A texture the size
// of the screen is zeroed by SDL when it is made: on ordinary pages that is about two thousand page
// faults, on huge pages four. Must be called before any other SDL call.
void UseHugePagesForLargeSdlBlocks();
