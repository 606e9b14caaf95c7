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
// Worth: see the head of the frame harness's first-paint table in this file's commit.
// Off: QUORVANE_SDL_PLAIN=bus. Unnecessary once the bus library stops launching a bus for a client
// that only asks for one in passing.
#pragma once

// Names the desktop's usual session-bus socket in DBUS_SESSION_BUS_ADDRESS when nothing names a
// bus; an address already set is kept. Called before SDL starts.
void KeepSessionBusFromLaunching();
