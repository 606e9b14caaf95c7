// pointer_tracking.h: knows when the pointer position last asked of the display server still holds.
//
// Worth: the X server no longer wakes 60 times a second for the pointer on a still screen: X server
// 0.42 -> 0.00 % of a core, the game 1.47 -> 0.66 % (frame harness, no window manager, commit
// 956afdd). The still title now sleeps instead (rest_until_input.h), so this saving shows where
// frames keep running: the play screen and the editor. Off: QUORVANE_SDL_PLAIN=pointer. Unnecessary
// once SDL keeps the pointer's desktop position from its own events instead of asking the server at
// every call.
#pragma once

// Starts following the display server's pointer and window notifications. Called once SDL's video
// is up and before the window opens: installing SDL's event filter discards whatever is queued.
void StartPointerTracking();
// False only while the pointer is known to be in the game's window and nothing has happened since
// the last query that could move it relative to that window: no motion, no crossing in or out, no
// change to the window. The last position asked of the display server is then exactly what it
// would answer now.
bool PointerMayHaveMoved();
// The position was just asked of the display server.
void NotePointerQueried();
