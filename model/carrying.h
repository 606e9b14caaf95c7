// carrying.h: lifting, carrying, putting down and swapping pieces with the left button.
#pragma once

#include <cstdint>
#include <optional>

#include "model/board_geometry.h"

// True from the frame a press is acted on until the first frame the button is seen up. Lives for
// the whole run; LatchClick sets it before the first level so a menu click is not taken as a move.
extern bool ClickLatch;

// The grid position whose centre lies strictly within PickUpHalf pixels (model/screen_geometry.h)
// of the mouse on both axes, if any.
std::optional<GridCell> GridPositionUnderMouse(std::int64_t mouseX, std::int64_t mouseY);
// Takes the press that led to the play as already acted on: a button still held waits for a fresh
// press before the board reacts.
void LatchClick();
// A released button frees the latch; called right after the frame's input sample.
void ReleaseClickLatch(bool leftHeld);
// Acts on a fresh press while the level is not formed (lift, put down or swap).
// A lift or swap on a cell that no slot stands on does nothing: no sound, no change.
void ClickStep(std::int64_t mouseX, std::int64_t mouseY, bool leftHeld);
