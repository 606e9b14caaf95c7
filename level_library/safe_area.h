// safe_area.h: the grid positions a level may use: those where a whole piece (sphere, arms and
// hover ring) and its pick-up square lie on the screen, clear of both corner captions, on every
// display from 1280 x 720 up.
//
// The board moves only by the picture offsets and is never scaled, so the smallest displays cut its
// edges; the captions keep to the display's corners there and so move over the board as the display
// shrinks. The answer comes from the model's node-centre formula and the captions' own boxes, for
// every display size, and is the one rule the level library, the shipped-level checks and the
// editor ask.
//
// A glow shows only over a linked arm, whose other end is a node too; it lies between the two
// pieces, so it is on the screen whenever both pieces are (the safe-area tests hold this).
#pragma once

#include <array>
#include <optional>
#include <string>

#include "level_library/lattice.h"
#include "model/screen_geometry.h"

struct Display {
  int width = 0;
  int height = 0;
  bool operator==(const Display&) const = default;
};

// The smallest display a level must be playable on; every larger one (in either side) counts too.
inline constexpr Display SmallestDisplay{1280, 720};
// The display the game's layout is made for.
inline constexpr Display ReferenceDisplay{static_cast<int>(ReferenceWidth),
                                          static_cast<int>(ReferenceHeight)};
// Common displays, smallest first: named when a position is cut, and checked by the tests.
inline constexpr std::array<Display, 8> CommonDisplays = {{{1280, 720},
                                                           {1280, 800},
                                                           {1366, 768},
                                                           {1440, 900},
                                                           {1600, 900},
                                                           {1680, 1050},
                                                           ReferenceDisplay,
                                                           {2560, 1440}}};
// "1366 x 768".
std::string DisplayName(Display display);

// The pixels each of a piece's sprites covers around its node centre (a box relative to it), where
// the play field draws them: the sphere, arm `bit` (nothing for a value that is no arm) and the
// hover ring; and all of them together.
PixelBox BodyReach();
PixelBox ArmReach(int bit);
PixelBox HoverRingReach();
PixelBox SpritesReach();
// SpritesReach and the square in which a press picks the piece up.
PixelBox PieceReach();
// The pixels a lit arm's glow covers around the node centre of its piece.
PixelBox GlowReach(int bit);

// True when a piece on `cell` lies whole on this display and clear of both captions.
bool CellWholeOn(GridCell cell, Display display);

// The safe area: CellWholeOn for every display from 1280 x 720 up.
bool CellPlayable(GridCell cell);
// How many positions the safe area holds: the most nodes, and so pieces, a level may have.
int SafeAreaSize();

// For a position outside the safe area, the smallest and the largest display that cut it: a common
// display when one does, else the exact size; nothing for a safe position.
std::optional<Display> SmallestDisplayCutting(GridCell cell);
std::optional<Display> LargestDisplayCutting(GridCell cell);
