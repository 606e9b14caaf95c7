// game_script.h: building input scripts that drive the whole game on the headless backend.
#pragma once

#include <cstdint>

#include "model/board_geometry.h"
#include "platform/platform.h"

// Display size the whole-game tests run at.
inline constexpr std::int64_t GameWidth = 1920;
inline constexpr std::int64_t GameHeight = 1080;

// Points inside the menu entries (the labels are centred on x = 960; their tops lie 50 and 110
// pixels below the middle line, and a 40-pixel font is taller than 20 pixels).
inline constexpr std::int64_t MenuX = GameWidth / 2;
inline constexpr std::int64_t ContinueY = GameHeight / 2 + 50 + 20;
inline constexpr std::int64_t ResetY = GameHeight / 2 + 110 + 20;
inline constexpr std::int64_t ExitY = GameHeight / 2 + 110 + 20;

// The centre of grid position (column, row) on the game's display.
ScreenPoint GameNodeCentre(std::int64_t column, std::int64_t row);
// The framebuffer pixel at that centre.
Rgb PixelAtNode(std::int64_t column, std::int64_t row);
// Holds the button on a menu entry for one frame and lets go in the next.
void ClickMenuEntry(std::int64_t y);
// Presses and releases the left button over the centre of grid position (column, row).
void ClickNode(std::int64_t column, std::int64_t row);
// Idle frames that outlast the two-second pause after a formed level (frames take 17 ms each).
void WaitOutFormedPause();
