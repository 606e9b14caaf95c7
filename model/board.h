// board.h: the per-level model of nodes and pieces on the lattice (model/board_geometry.h), and
// the model steps of a level set-up.
//
// Lifetimes: NodeGrid, PieceTable, PlacementGrid, CarryState and GlowPulse are replaced by value
// at every level set-up.
#pragma once

#include <array>
#include <cstdint>

#include "model/board_geometry.h"

inline constexpr std::int64_t PieceCapacity = 200;  // slots 1..200; slot 0's mask holds the count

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

// True when NodeGrid cell (column, row) is 1; false outside columns 0..14, rows 0..9.
bool IsNode(std::int64_t column, std::int64_t row);
// PlacementGrid cell, or 0 for a position outside columns 0..16, rows 0..11.
std::int8_t PlacementCell(std::int64_t column, std::int64_t row);
// Writes a PlacementGrid cell; a position outside the grid is left alone.
void SetPlacementCell(std::int64_t column, std::int64_t row, std::int8_t mask);
std::int64_t PieceCount();  // PieceTable.mask[0]
// The last slot in use: the piece count, kept within 0..PieceCapacity for walks over the slots.
std::int64_t LastSlot();

// A level's board in the model's own form, as its level file gives it: the NodeGrid's cells and
// the PieceTable's slots (mask[0] the piece count). The editor hands its levels over in this form.
struct LevelBoard {
  std::array<std::int8_t, GridColumns * GridRows> nodes{};
  PieceTableArrays pieces;
};

// The model steps of a level set-up: clears CarryState, restarts GlowPulse, reallocates the tables,
// loads level LevelProgress and builds the PlacementGrid from the PieceTable.
void SetUpLevelModel();
// The same steps for a board that is given rather than read from a level file.
void SetUpLevelModelFrom(const LevelBoard& board);
// Puts `board` into the model as a set-up does (nothing carried, not formed) but keeps the glow's
// pulse: the editor shows the level it edits this way on every frame.
void ShowLevelBoard(const LevelBoard& board);
// Their parts: a fresh, empty level model; and the PlacementGrid rebuilt from the PieceTable.
void ClearLevelModel();
void FillPlacementGrid();
