// screen_geometry.h: the sizes and offsets the screen is laid out and drawn with: the reference
// display, the lattice's pitch, the piece sprites' sizes, where each arm and its glow sit, and the
// rows of a menu. The model, the drawing, the screens, the level library and the editor all ask
// here, so the safe area reaches exactly as far as the play field draws (the level library's tests
// draw every sprite to hold the two together).
//
// Constants only, with no calls: the lowest header of the game's own folders.
#pragma once

#include <array>
#include <cstdint>

// The display the layout is made for: larger displays centre it, smaller ones cut its edges.
inline constexpr std::int64_t ReferenceWidth = 1920;
inline constexpr std::int64_t ReferenceHeight = 1080;

// The layout offset along one side of a display: half the room beyond the reference size, 0 on a
// smaller display.
inline constexpr std::int64_t LayoutOffsetFor(std::int64_t screenSize, std::int64_t referenceSize) {
  return screenSize >= referenceSize ? (screenSize - referenceSize) / 2 : 0;
}

// The hexagonal lattice: nodes one pitch apart along a row and between rows; odd rows sit half a
// pitch to the right, so a diagonal climbs two rows per pitch across.
inline constexpr std::int64_t LatticePitch = 150;
inline constexpr std::int64_t OddRowShift = LatticePitch / 2;
inline constexpr std::int64_t TwoRows = 2 * LatticePitch;

// A rectangle of pixels, both ends included.
struct PixelBox {
  std::int64_t left = 0;
  std::int64_t top = 0;
  std::int64_t right = 0;
  std::int64_t bottom = 0;
  bool operator==(const PixelBox&) const = default;
};

struct SpriteSize {
  std::int64_t width = 0;
  std::int64_t height = 0;
};

// The piece sprites (the asset generator paints them at these sizes). The body and the hover ring
// are drawn centred on their node, at the centre less half their size each way.
inline constexpr SpriteSize BodySize{88, 88};
inline constexpr std::int64_t BodyHalf = BodySize.width / 2;
inline constexpr SpriteSize HoverRingSize{116, 116};
inline constexpr std::int64_t HoverRingHalf = HoverRingSize.width / 2;
inline constexpr SpriteSize GlowSize{52, 52};
inline constexpr SpriteSize ArmHorizontalSize{32, 24};
inline constexpr SpriteSize ArmFallingSize{24, 30};
inline constexpr SpriteSize ArmRisingSize{24, 30};

// A press strictly within this many pixels of a node centre, each way, picks its piece up.
inline constexpr std::int64_t PickUpHalf = 60;

// One arm direction: its bit, the arm pointing back from the neighbour it faces, the offset of its
// sprite's top-left corner from the node centre, the sprite's size, and where a lit arm's glow sits
// from the arm sprite's corner.
struct ArmPlacement {
  std::int64_t bit;
  std::int64_t partner;
  std::int64_t dx;
  std::int64_t dy;
  SpriteSize sprite;
  std::int64_t glowX;
  std::int64_t glowY;
};
inline constexpr std::array<ArmPlacement, 6> ArmPlacements = {{
    {1, 8, 8, -55, ArmRisingSize, -12, -12},
    {2, 16, 28, -12, ArmHorizontalSize, -8, -12},
    {4, 32, 10, 25, ArmFallingSize, -12, -10},
    {8, 1, -32, 26, ArmRisingSize, -14, -10},
    {16, 2, -60, -12, ArmHorizontalSize, -12, -12},
    {32, 4, -32, -55, ArmFallingSize, -12, -12},
}};

// The placement of arm `bit`; nothing for a value that is no arm.
inline constexpr const ArmPlacement* ArmPlacementOf(std::int64_t bit) {
  for (const ArmPlacement& arm : ArmPlacements) {
    if (arm.bit == bit) {
      return &arm;
    }
  }
  return nullptr;
}

// A menu's two entries stand this far below the screen's middle line (the title's, the ending's
// and the editor's questions alike); the logo stands its gap above it.
inline constexpr std::int64_t FirstMenuRow = 50;
inline constexpr std::int64_t SecondMenuRow = 110;
inline constexpr std::int64_t LogoGap = 50;
