// board_geometry.h: the lattice and where it lies on the screen: grid positions, the node-centre
// formula, each arm's neighbour and partner, and the shape of a placement of pieces.
//
// Lifetimes: BoardOrigin and ArmOffsetTable are computed once per run (InitBoardGeometry). The
// rest is arithmetic without state, which the level library shares with the game.
#pragma once

#include <array>
#include <cstdint>

inline constexpr std::int64_t GridColumns = 15;  // grid positions: columns 0..14
inline constexpr std::int64_t GridRows = 10;     // rows 0..9
inline constexpr std::int64_t PlacementColumns = 17;
inline constexpr std::int64_t PlacementRows = 12;

struct GridCell {
  std::int64_t column = 0;
  std::int64_t row = 0;
  bool operator==(const GridCell&) const = default;
};

struct ScreenPoint {
  std::int64_t x = 0;
  std::int64_t y = 0;
};

// Whole run. Screen position of grid position (0, 0) is (-OriginX, -OriginY).
struct BoardOriginValues {
  std::int64_t OriginX = 0;
  std::int64_t OriginY = 0;
  bool operator==(const BoardOriginValues&) const = default;
};
extern BoardOriginValues BoardOrigin;

// Whole run. Offset of each arm sprite's top-left corner from its node centre, indexed by arm bit.
struct ArmOffsetTables {
  std::array<std::int64_t, 33> dx{};
  std::array<std::int64_t, 33> dy{};
  bool operator==(const ArmOffsetTables&) const = default;
};
extern ArmOffsetTables ArmOffsetTable;

// A placement of pieces: cell (c, r) at index c * 12 + r holds the LinkMask standing there, or 0.
using Placement = std::array<std::int8_t, PlacementColumns * PlacementRows>;

// Computes BoardOrigin from the screen size and fills ArmOffsetTable.
void InitBoardGeometry(std::int64_t screenWidth, std::int64_t screenHeight);
// The BoardOrigin of a screen of this size.
BoardOriginValues BoardOriginFor(std::int64_t screenWidth, std::int64_t screenHeight);
// Offset of arm `bit`'s sprite from its node centre, as ArmOffsetTable holds it once the geometry
// is set up; (0, 0) for a value that is no arm.
ScreenPoint ArmOffset(std::int64_t bit);
// Centre of grid position (column, row) for a board at `origin`: the one node-centre formula.
ScreenPoint NodeCentreFrom(const BoardOriginValues& origin, std::int64_t column, std::int64_t row);
// Centre of grid position (column, row) on the screen of this run.
ScreenPoint NodeCentre(std::int64_t column, std::int64_t row);
// The grid position that arm `bit` of a piece on (column, row) points to (may lie off the grid).
GridCell NeighbourCell(std::int64_t column, std::int64_t row, std::int64_t bit);
// The arm that points back: 1 <-> 8, 2 <-> 16, 4 <-> 32.
std::int64_t PartnerBit(std::int64_t bit);
