// pointer_tracking.h: knows when the pointer position last asked of the display server still holds.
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
