// event_pump.h: reading the display server's input into SDL once per frame.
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
