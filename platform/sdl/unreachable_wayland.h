// unreachable_wayland.h: keeping SDL off the Wayland driver where it cannot connect.
#pragma once

// Without WAYLAND_DISPLAY naming a socket path and without an XDG_RUNTIME_DIR, the Wayland client
// library has nowhere to look for a compositor and says so on standard error before it fails. There
// SDL is given every other video driver, in its own order, so that the game's own message is the
// only one printed when no display can be opened.
void SkipUnreachableWayland();
