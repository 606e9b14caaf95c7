// x_server_offer.h: a short look at the X server before SDL connects to it.
#pragma once

#include "platform/sdl/renderer_choice.h"

// Connects to the display named by DISPLAY, trying again every few milliseconds for up to
// `patienceMilliseconds` while the server does not answer (a loaded machine may refuse a connection
// for a moment), and reads which GPU extensions it has. Unreachable when DISPLAY is unset or the
// server never answered.
XServerOffer AskXServer(int patienceMilliseconds);
