// carrying.cpp: lifting, carrying, putting down and swapping pieces with the left button.
#include "model/carrying.h"

#include <utility>

#include "model/asset_numbers.h"
#include "model/formed_level.h"
#include "model/links.h"
#include "model/screen_geometry.h"
#include "platform/platform.h"

bool ClickLatch = false;

namespace {

// Every lift and put-down plays the same sound, then sets its rate for this and later plays.
constexpr std::int64_t PieceMovedRate = 12000;

void PlayPieceMoved() {
  PlaySound(SoundId::PieceMoved);
  SetSoundRate(SoundId::PieceMoved, PieceMovedRate);
}

// The first slot in first..n standing on `cell`; none when no slot stands there.
std::optional<std::int64_t> FindSlot(GridCell cell, std::int64_t first) {
  for (std::int64_t slot = first; slot <= LastSlot(); ++slot) {
    if (PieceTable.column[slot] == cell.column && PieceTable.row[slot] == cell.row) {
      return slot;
    }
  }
  return std::nullopt;
}

void ExchangeSlots(std::int64_t a, std::int64_t b) {
  std::swap(PieceTable.column[a], PieceTable.column[b]);
  std::swap(PieceTable.row[a], PieceTable.row[b]);
  std::swap(PieceTable.mask[a], PieceTable.mask[b]);
}

// The lifted piece's slot is emptied and exchanged with slot 1, which becomes the carry slot; the
// piece that was in slot 1 takes over the lifted piece's place in the drawing order.
void Lift(GridCell cell) {
  const std::optional<std::int64_t> slot = FindSlot(cell, 1);
  if (!slot) {
    return;  // a cell with no slot standing on it: nothing to lift
  }
  CarryState.carriedMask = PlacementCell(cell.column, cell.row);
  PlayPieceMoved();
  PieceTable.column[*slot] = 0;
  PieceTable.row[*slot] = 0;
  PieceTable.mask[*slot] = 0;
  SetPlacementCell(cell.column, cell.row, 0);
  CarryState.carrying = true;
  ExchangeSlots(*slot, 1);
}

// The carried piece takes slot 1 on the node. On an occupied node the two pieces swap: the one put
// down takes the displaced piece's slot, and the displaced piece, now carried, takes slot 1.
void PutDown(GridCell cell) {
  const std::int8_t previous = PlacementCell(cell.column, cell.row);
  const std::optional<std::int64_t> displaced =
      previous != 0 ? FindSlot(cell, 2) : std::optional<std::int64_t>{};
  if (previous != 0 && !displaced) {
    return;  // an occupied cell with no slot to exchange with: leave everything as it is
  }
  PlayPieceMoved();
  SetPlacementCell(cell.column, cell.row, static_cast<std::int8_t>(CarryState.carriedMask));
  PieceTable.column[1] = cell.column;
  PieceTable.row[1] = cell.row;
  PieceTable.mask[1] = CarryState.carriedMask;
  if (previous == 0) {
    CarryState.carrying = false;
    return;
  }
  ExchangeSlots(*displaced, 1);
  CarryState.carriedMask = previous;
}

}  // namespace

std::optional<GridCell> GridPositionUnderMouse(std::int64_t mouseX, std::int64_t mouseY) {
  for (std::int64_t column = 0; column < GridColumns; ++column) {
    for (std::int64_t row = 0; row < GridRows; ++row) {
      const ScreenPoint centre = NodeCentre(column, row);
      if (centre.x - PickUpHalf < mouseX && mouseX < centre.x + PickUpHalf &&
          centre.y - PickUpHalf < mouseY && mouseY < centre.y + PickUpHalf) {
        return GridCell{column, row};
      }
    }
  }
  return std::nullopt;
}

void LatchClick() {
  ClickLatch = true;
}

void ReleaseClickLatch(bool leftHeld) {
  if (!leftHeld) {
    ClickLatch = false;
  }
}

void ClickStep(std::int64_t mouseX, std::int64_t mouseY, bool leftHeld) {
  if (!leftHeld || ClickLatch || FormedTimer.formed) {
    return;
  }
  // The press is spent whether or not it hits anything: dragging onto a piece lifts nothing.
  ClickLatch = true;
  const std::optional<GridCell> cell = GridPositionUnderMouse(mouseX, mouseY);
  if (!cell) {
    return;
  }
  if (!CarryState.carrying && PlacementCell(cell->column, cell->row) != 0) {
    Lift(*cell);
  } else if (CarryState.carrying && IsNode(cell->column, cell->row)) {
    PutDown(*cell);
  }
}
