// trace.h: optional timing lines for the frame harness (scripts/frame_harness.py), printed on
// standard error only when QUORVANE_TRACE=1 is in the environment. They do not change what the game
// does.
//
// Each line reads "quorvane-trace EVENT MILLISECONDS [COUNT]", the time on the system's monotonic
// clock.
#pragma once

#include <cstddef>

// A composition has begun (a level's set-up, or the title's).
void TraceCompositionBegun();
// A frame of `draws` sprite and text draws went to the screen: printed for the first frame of the
// run and the first one after each composition, with the count after the time.
void TraceFramePresented(std::size_t draws);
// A still screen's cycle of looks was handed to the display ahead (speedups/queued_looks.h), kept
// in `parts` parts: printed each time, with the count after the time.
void TraceLooksQueued(std::size_t parts);
