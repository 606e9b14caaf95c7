// board.h: the lattice, its screen geometry, and the per-level model of nodes and pieces.
//
// Lifetimes: BoardOrigin and ArmOffsetTable are computed once per run (InitBoardGeometry);
// NodeGrid, PieceTable, PlacementGrid, CarryState and GlowPulse are replaced by value at every
// level set-up.
#pragma once

#include <array>
#include <cstdint>

inline constexpr std::int64_t GridColumns = 15;  // grid positions: columns 0..14
inline constexpr std::int64_t GridRows = 10;     // rows 0..9
inline constexpr std::int64_t PlacementColumns = 17;
inline constexpr std::int64_t PlacementRows = 12;
inline constexpr std::int64_t PieceCapacity = 200;  // slots 1..200; slot 0's mask holds the count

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

// Per level. Cell (c, r) at index c * 10 + r; 1 means a node of the board, anything else none.
extern std::array<std::int8_t, GridColumns * GridRows> NodeGrid;

// Per level. Slot k (1..n) is one piece; mask[0] holds the piece count n, which a corrupt file may
// make negative. Slot order is drawing order; slot 1 is the carry slot while a piece is carried.
struct PieceTableArrays {
  std::array<std::int64_t, PieceCapacity + 1> column{};
  std::array<std::int64_t, PieceCapacity + 1> row{};
  std::array<std::int64_t, PieceCapacity + 1> mask{};
  bool operator==(const PieceTableArrays&) const = default;
};
extern PieceTableArrays PieceTable;

// A placement of pieces: cell (c, r) at index c * 12 + r holds the LinkMask standing there, or 0.
using Placement = std::array<std::int8_t, PlacementColumns * PlacementRows>;

// Per level. The game's placement.
// Invariant: for every slot on the board the cell at its position equals its mask.
extern Placement PlacementGrid;

// Per level. While `carrying`, slot 1 belongs to the carried piece, whose arms are carriedMask.
struct CarryStateValues {
  bool carrying = false;
  std::int64_t carriedMask = 0;
  bool operator==(const CarryStateValues&) const = default;
};
extern CarryStateValues CarryState;

// Per level. The glow alpha over lit arms; restarted at 20, +2 and advanced once per frame.
struct GlowPulseValues {
  std::int64_t value = 20;
  std::int64_t step = 2;
  bool operator==(const GlowPulseValues&) const = default;
};
extern GlowPulseValues GlowPulse;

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
// True when NodeGrid cell (column, row) is 1; false outside columns 0..14, rows 0..9.
bool IsNode(std::int64_t column, std::int64_t row);
// PlacementGrid cell, or 0 for a position outside columns 0..16, rows 0..11.
std::int8_t PlacementCell(std::int64_t column, std::int64_t row);
// Writes a PlacementGrid cell; a position outside the grid is left alone.
void SetPlacementCell(std::int64_t column, std::int64_t row, std::int8_t mask);
// The grid position that arm `bit` of a piece on (column, row) points to (may lie off the grid).
GridCell NeighbourCell(std::int64_t column, std::int64_t row, std::int64_t bit);
// The arm that points back: 1 <-> 8, 2 <-> 16, 4 <-> 32.
std::int64_t PartnerBit(std::int64_t bit);
std::int64_t PieceCount();  // PieceTable.mask[0]
// The last slot in use: the piece count, kept within 0..PieceCapacity for walks over the slots.
std::int64_t LastSlot();

// The model steps of a level set-up: clears CarryState, restarts GlowPulse, reallocates the tables,
// loads level LevelProgress and builds the PlacementGrid from the PieceTable.
void SetUpLevelModel();
// Its parts, for the level editor, which fills the NodeGrid and PieceTable itself: a fresh, empty
// level model; and the PlacementGrid rebuilt from the PieceTable.
void ClearLevelModel();
void FillPlacementGrid();
