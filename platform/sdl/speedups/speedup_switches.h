// speedup_switches.h: turns each of the SDL backend's speed-ups off, to measure what it is worth.
//
// Each speed-up in this folder changes only what a frame costs, never what is on the screen or when
// input is sampled: the game with any of them off behaves the same, only at a higher price.
// QUORVANE_SDL_PLAIN names the ones to leave out, separated by commas ("present,pump"), or "all";
// the frame harness's --without sets it.
#pragma once

enum class SpeedUp {
  HugePages,        // "hugepages": screen-sized SDL blocks on huge pages
  EventPump,        // "pump": one read of the display connection serves a frame's samples
  PointerTracking,  // "pointer": the pointer position is asked again only when it may have moved
  PartialPresent,   // "present": a repeated frame is not drawn, a changed one only where it changed
  Rest,             // "rest": a still screen sleeps until input instead of waking every tick
  RememberedAreas,  // "areas": areas drawn in part are copied from a kept composition of them
  SoundAfterFirstFrame,    // "sound": the audio engine starts after the first frame is shown
  NoBusLaunch,             // "bus": no session bus is launched for SDL where none is named
  PopulatedWindowSurface,  // "populate": the window surface is mapped in one step, not page by page
  HugePictures,            // "hugepictures": decoded pictures on huge pages
  FirstFramePut,           // "firstput": the first frame goes through the X connection
  FlushedPresent,          // "flush": areas drawn in part go to the X server without a round trip
  QueuedLooks,             // "queue": a pulsing screen's frames are queued ahead on the X server
  AnsweredFullScreen,      // "fullscreen": SDL stops waiting once the window manager has answered
  ChangedTiles,  // "tiles": a queued frame copies only the tiles that differ from the last
};

// False when QUORVANE_SDL_PLAIN names the speed-up (read once, at the first call).
bool SpeedUpOn(SpeedUp speedUp);
