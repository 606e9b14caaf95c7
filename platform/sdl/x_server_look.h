// x_server_look.h: a short look at the X server before SDL connects to it.
#pragma once

#include "platform/sdl/renderer_choice.h"

struct _XDisplay;

// Connects to the display named by DISPLAY, trying again every few milliseconds for up to
// `patienceMilliseconds` while the server does not answer (a loaded machine may refuse a connection
// for a moment), and reads which GPU extensions it has. Unreachable when DISPLAY is unset or the
// server never answered.
//
// The connection stays open as long as the look lasts: an X server whose last client leaves resets
// itself, and a connection made right after (SDL's own) waits for the reset, about a tenth of a
// second. So the look is kept until SDL has connected.
class XServerLook {
 public:
  explicit XServerLook(int patienceMilliseconds);
  ~XServerLook();
  XServerLook(const XServerLook&) = delete;
  XServerLook& operator=(const XServerLook&) = delete;

  const XServerOffer& Offer() const { return offer_; }
  // True when a window manager that follows the desktop conventions runs on the display (and when
  // the display could not be reached, which leaves SDL's usual way in place).
  bool WindowManagerRuns() const { return windowManagerRuns_; }

 private:
  _XDisplay* display_ = nullptr;
  XServerOffer offer_;
  bool windowManagerRuns_ = true;
};
