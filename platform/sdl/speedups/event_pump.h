// event_pump.h: reading the display server's input into SDL once per frame.
//
// Worth: one read of the display connection per extra sample (about 6 us each, commit 1400e1e), and
// on the still title the main thread's CPU 0.43 -> 0.31 % of a core (perf stat over 10 s, commit
// 6bec02a). The still title now sleeps instead (rest_until_input.h), so this saving shows where
// frames keep running: the play screen and the editor. Off: QUORVANE_SDL_PLAIN=pump. Unnecessary
// once SDL's read stops asking the connection several times over when nothing came.
#pragma once

// Reads new input from the display server into SDL's event queue and key state now. The keyboard
// sample calls it: the snapshot it takes is of the keyboard as it is now.
void PumpEvents();
// Reads new input unless it was read since the frame last slept: the pointer sample and the event
// drain of a frame share the read that the keyboard sample (or the first of them) made moments
// before, instead of asking the display server again.
void PumpEventsUnlessFresh();
// The frame has slept (for the refresh or its millisecond): the next sample reads afresh.
void ExpireEventPump();
