// play_field.h: the live part of the play screen, drawn over the backdrop in every frame.
#pragma once

#include <cstdint>

// The ring over the piece under the mouse (occupied positions only), decided before the click step.
void DrawHoverRing(std::int64_t mouseX, std::int64_t mouseY);
// Moves the glow alpha one step along its 6..30 cycle.
void AdvanceGlowPulse();
// The two board passes of a frame, after the frame's board evaluation (CompleteFlags and
// CompleteCount): the bar pass draws one link bar per link, by the piece at its left-hand end,
// under every piece; the piece pass draws each piece's arms (dark or lit, lit ones with a glow) and
// then its body, light when complete. The carry slot is skipped while a piece is carried.
void DrawBoardPasses();
// The carried piece, always dark, centred on the mouse.
void DrawCarriedPiece(std::int64_t mouseX, std::int64_t mouseY);
