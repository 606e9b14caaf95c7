// play_field.h: the live part of the play screen, drawn over the backdrop in every frame.
#pragma once

#include <cstdint>

// The ring over the piece under the mouse (occupied positions only), decided before the click step.
void DrawHoverRing(std::int64_t mouseX, std::int64_t mouseY);
// Moves the glow alpha one step along its 6..30 cycle.
void AdvanceGlowPulse();
// Bar pass: one link bar per link, drawn by the piece at its left-hand end, under every piece.
void DrawLinkBars();
// Piece pass: each piece's arms (dark or lit, lit ones with a glow) and then its body, light when
// complete; fills CompleteFlags.
void DrawPieces();
// The carried piece, always dark, centred on the mouse.
void DrawCarriedPiece(std::int64_t mouseX, std::int64_t mouseY);
