// no_bus_launch.h: SDL finds the desktop's session bus where the desktop keeps it, and never has
// one launched.
//
// SDL connects to the session bus when it starts (for the screen saver and the input methods).
// Where DBUS_SESSION_BUS_ADDRESS is unset, the bus library then falls back to launching one for the
// X display: the game's main thread forks, the child looks for dbus-launch along the whole PATH,
// and the main thread waits for it, before SDL has opened its first X connection. A desktop session
// names its bus, or keeps it at $XDG_RUNTIME_DIR/bus, where the library looks first; the launch
// only happens on a bare X server, where no bus serves the game anyway (none runs, or dbus-launch
// would start one that outlives the game). Naming that usual place makes the library try it and
// give up at once when nothing listens there.
//
// Worth: CPU spent by the first frame, without / with, 1.10 [1.01-1.28] with no window manager and
// 1.10 [0.95-1.22] under openbox at 1920 x 1080, 1.07 and 1.12 at 1280 x 720; the first paint
// 1.08 [0.79-1.33] and 1.05 [0.55-1.33], within the spread of a machine loaded many times over
// (medians [lowest-highest] of 7 and 5 runs, `frame_harness.py --first-paint --without bus`,
// commit 80650b2).
// Off: QUORVANE_SDL_PLAIN=bus. Unnecessary once the bus library stops launching a bus for a client
// that only asks for one in passing.
#pragma once

// Names the desktop's usual session-bus socket in DBUS_SESSION_BUS_ADDRESS when nothing names a
// bus; an address already set is kept. Called before SDL starts.
void KeepSessionBusFromLaunching();
