// rest_until_input.h: a still screen that sleeps until input comes, instead of waking at every
// refresh tick to sample nothing new.
//
// Only for frames whose successors change with input alone (the title and ending menus; a play
// screen with no glow showing, before its level is formed): while its frames repeat the one on
// screen, every tick between two inputs would sample the same pointer, take no event and repeat the
// same frame, so those ticks are slept through. The frame after the rest starts on the first
// refresh tick after the input arrived, where an unbroken run of frames would have sampled it, so a
// press is seen, or missed, at the same frame as before. The play screen's glow pulse, which
// counts frames while no glow shows, is then moved on by the frames slept through.
//
// Worth: on the still title the game, the X server and the sound server together 0.69 -> 0.05 % of
// a core, the game's main thread 0.68 -> 0.04 % (frame harness --audio pulse --without rest, three
// runs, medians; the commit that brought it). On the play screen and the ending (frame harness
// --runs 3 --audio pulse --wm openbox --without rest, medians, the commit that brought them): level
// 1 with nothing linked 0.61 -> 0.05 %, the ending 0.58 -> 0.07 %, the main thread's wake-ups
// 60 -> 2 per second.
// Off: QUORVANE_SDL_PLAIN=rest. Unnecessary once SDL can wait on the display connection and the
// game's own wake-ups at once (SDL_WaitEventTimeout wakes for input only, not for an end request or
// a due sound change).
#pragma once

#include <chrono>
#include <cstdint>

// The longest rest: SDL still reads the display now and then for its own housekeeping (keeping the
// screen saver off).
inline constexpr std::chrono::steady_clock::duration LongestRest = std::chrono::seconds(1);
// Whether a repeated frame may rest: the speed-up is on, the window is an X11 window, and the
// display has brought nothing that the frame loop took for the last half second (SDL finishes
// some changes, such as a focus change, a moment after their events, at a later read).
bool RestAllowed();
// Every window event the frame loop takes starts the half second again.
void NoteWindowEventTaken();
// How many window events the frame loop has taken: a decision about a still screen holds until
// this moves on.
std::uint64_t WindowEventsTakenSoFar();
// Sleeps until the display connection has something to read, an end is requested, or `until`;
// false when `until` came first.
bool RestUntilInput(std::chrono::steady_clock::time_point until);
