// sound_after_first_frame.h: the audio engine starts after the first frame is shown, not before.
//
// The title plays no sound until a click, yet starting the engine (loading the sound server's
// client libraries, connecting, opening and closing a stream to learn the output's format) ran
// beside the window's opening and competed with it for the machine; on two cores that delayed the
// first frame. Started after the first present, the engine is ready long before the first click can
// play a sound, and the sounds asked for earlier are loaded then.
//
// Worth: not measurable yet. On a machine loaded 15-18 times over its two cores, the frame harness
// (--runs 7 --wm none --without sound, null audio output) gave first paint 560 ms with it and 469
// ms without, ratio without / with 0.80 [0.43-1.29]: the spread swallows any difference, and the
// run without it always follows the run with it, on warmer caches. The engine's start was a worker
// thread already; what moves behind the first frame is its CPU (and, with a real sound server, its
// libraries and round trips) competing with the window's opening on two cores.
// Off: QUORVANE_SDL_PLAIN=sound. Unnecessary once the sound server's client connects in a few
// hundred microseconds without loading libraries of its own.
#pragma once

// Starts the audio engine at once when the speed-up is off.
void StartSoundUnlessDeferred();
// Called after every frame shown: starts the audio engine after the first.
void StartSoundOnceFrameShown();
