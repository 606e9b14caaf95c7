// play_field.h: the live part of the play screen, drawn over the backdrop in every frame.
#pragma once

#include <cstdint>
#include <vector>

// The ring over the piece under the mouse (occupied positions only), decided before the click step.
void DrawHoverRing(std::int64_t mouseX, std::int64_t mouseY);
// Moves the glow alpha one step along its 6..30 cycle.
void AdvanceGlowPulse();
// Moves the glow alpha as `frames` calls of AdvanceGlowPulse would (0 or more): the frames a rest
// stood in for.
void AdvanceGlowPulseBy(std::int64_t frames);
// The glow alpha of each of the coming frames, from the next one on, for one whole cycle of the
// pulse (which then repeats); none for a pulse off its cycle (set by hand).
std::vector<std::int64_t> GlowValuesOfCycle();
// Whether the last DrawBoardPasses drew a glow (some arm is linked): the screen then changes at
// every frame, with the pulse.
bool GlowShowing();
// The two board passes of a frame, after the frame's board evaluation (CompleteFlags and
// CompleteCount): the bar pass draws one link bar per link, by the piece at its left-hand end,
// under every piece; the piece pass draws each piece's arms (dark or lit, lit ones with a glow) and
// then its body, light when complete. The carry slot is skipped while a piece is carried.
void DrawBoardPasses();
// The carried piece, always dark, centred on the mouse.
void DrawCarriedPiece(std::int64_t mouseX, std::int64_t mouseY);
