// play_field.cpp: hover ring, link bars, pieces and the carried piece, in the frame's stacking
// order.
#include "render/play_field.h"

#include <array>

#include "frame_parts/asset_catalogue.h"
#include "model/board.h"
#include "model/carrying.h"
#include "model/links.h"
#include "model/screen_geometry.h"
#include "platform/platform.h"

namespace {

constexpr int HoverRingAlpha = 120;
constexpr int LinkBarAlpha = 200;

// The glow's alpha turns back at these bounds. Moving by 2 between them, it comes back to the same
// alpha and direction every 26 frames (13 steps each way).
constexpr std::int64_t PulseHighest = 30;
constexpr std::int64_t PulseLowest = 5;
constexpr std::int64_t PulseStep = 2;
constexpr std::int64_t PulseCycleFrames = 26;

// Whether the last board passes drew a glow.
bool GlowDrawn = false;

// How one arm direction is drawn: its sprites, and for the three directions that own the link bar
// (arms 1, 2 and 4), the bar's sprite and offset from the node. Where the arm and its glow sit is
// the screen's geometry (ArmPlacements).
struct ArmLook {
  std::int64_t bit;
  int darkSprite;
  int litSprite;
  int barSprite;  // -1: the piece at the other end draws the bar
  std::int64_t barX;
  std::int64_t barY;
};

constexpr std::array<ArmLook, 6> ArmLooks = {{
    {1, SpriteId::ArmDarkRising, SpriteId::ArmLitRising, SpriteId::BarRising, -7, -LatticePitch},
    {2, SpriteId::ArmDarkHorizontal, SpriteId::ArmLitHorizontal, SpriteId::BarHorizontal, 0, -10},
    {4, SpriteId::ArmDarkFalling, SpriteId::ArmLitFalling, SpriteId::BarFalling, -6, 0},
    {8, SpriteId::ArmDarkRising, SpriteId::ArmLitRising, -1, 0, 0},
    {16, SpriteId::ArmDarkHorizontal, SpriteId::ArmLitHorizontal, -1, 0, 0},
    {32, SpriteId::ArmDarkFalling, SpriteId::ArmLitFalling, -1, 0, 0},
}};

const ArmLook& LookOf(std::int64_t bit) {
  for (const ArmLook& look : ArmLooks) {
    if (look.bit == bit) {
      return look;
    }
  }
  return ArmLooks[0];
}

// One arm of a piece on the board. Its sprite sits at the arm's offset when the slot's own mask has
// the arm; an arm that shows only because another record shares the node is drawn at the centre.
void DrawBoardArm(std::int64_t slot, ScreenPoint centre, std::int64_t bit, bool linked) {
  const ArmLook& look = LookOf(bit);
  const bool ownArm = (PieceTable.mask[slot] & bit) != 0;
  const std::int64_t x = centre.x + (ownArm ? ArmOffsetTable.dx[bit] : 0);
  const std::int64_t y = centre.y + (ownArm ? ArmOffsetTable.dy[bit] : 0);
  DrawSpriteBlended(linked ? look.litSprite : look.darkSprite, x, y, FullAlpha);
  if (linked) {
    GlowDrawn = true;
    const ArmPlacement& placement = *ArmPlacementOf(bit);
    DrawSpriteBlended(SpriteId::Glow, x + placement.glowX, y + placement.glowY,
                      static_cast<int>(GlowPulse.value));
  }
}

void DrawPiece(std::int64_t slot) {
  const ScreenPoint centre = NodeCentre(PieceTable.column[slot], PieceTable.row[slot]);
  const PieceEvaluation evaluation = EvaluateSlot(slot);
  for (std::size_t arm = 0; arm < ArmEvaluationOrder.size(); ++arm) {
    if (evaluation.arms[arm].present) {
      DrawBoardArm(slot, centre, ArmEvaluationOrder[arm], evaluation.arms[arm].linked);
    }
  }
  if (PieceTable.mask[slot] == 0) {
    return;
  }
  DrawSpriteBlended(evaluation.complete ? SpriteId::BodyLight : SpriteId::BodyDark,
                    centre.x - BodyHalf, centre.y - BodyHalf, FullAlpha);
}

void DrawLinkBars() {
  for (std::int64_t slot = 1; slot <= LastSlot(); ++slot) {
    if (!SlotOnBoard(slot)) {
      continue;
    }
    const std::int64_t column = PieceTable.column[slot];
    const std::int64_t row = PieceTable.row[slot];
    const ScreenPoint centre = NodeCentre(column, row);
    for (const std::int64_t bit : {1, 2, 4}) {
      if (EvaluateArm(column, row, bit).linked) {
        const ArmLook& look = LookOf(bit);
        DrawSpriteBlended(look.barSprite, centre.x + look.barX, centre.y + look.barY, LinkBarAlpha);
      }
    }
  }
}

void DrawPieces() {
  for (std::int64_t slot = 1; slot <= LastSlot(); ++slot) {
    if (SlotOnBoard(slot)) {
      DrawPiece(slot);
    }
  }
}

}  // namespace

void DrawHoverRing(std::int64_t mouseX, std::int64_t mouseY) {
  const std::optional<GridCell> cell = GridPositionUnderMouse(mouseX, mouseY);
  if (!cell || PlacementCell(cell->column, cell->row) == 0) {
    return;
  }
  const ScreenPoint centre = NodeCentre(cell->column, cell->row);
  DrawSpriteBlended(SpriteId::HoverRing, centre.x - HoverRingHalf, centre.y - HoverRingHalf,
                    HoverRingAlpha);
}

void AdvanceGlowPulse() {
  GlowPulse.value += GlowPulse.step;
  if (GlowPulse.value > PulseHighest) {
    GlowPulse.step = -GlowPulse.step;
    GlowPulse.value += GlowPulse.step;
  }
  if (GlowPulse.value < PulseLowest) {
    GlowPulse.step = -GlowPulse.step;
    GlowPulse.value += GlowPulse.step;
  }
}

namespace {

bool PulseOnCycle() {
  return (GlowPulse.step == PulseStep || GlowPulse.step == -PulseStep) &&
         GlowPulse.value >= PulseLowest && GlowPulse.value <= PulseHighest;
}

}  // namespace

void AdvanceGlowPulseBy(std::int64_t frames) {
  // On its cycle the pulse repeats every PulseCycleFrames frames, so whole cycles are skipped; any
  // other pulse (set by hand) is stepped frame by frame.
  if (PulseOnCycle()) {
    frames %= PulseCycleFrames;
  }
  for (; frames > 0; --frames) {
    AdvanceGlowPulse();
  }
}

std::vector<std::int64_t> GlowValuesOfCycle() {
  std::vector<std::int64_t> values;
  if (!PulseOnCycle()) {
    return values;
  }
  const GlowPulseValues now = GlowPulse;
  for (std::int64_t frame = 0; frame < PulseCycleFrames; ++frame) {
    AdvanceGlowPulse();
    values.push_back(GlowPulse.value);
  }
  GlowPulse = now;
  return values;
}

bool GlowShowing() {
  return GlowDrawn;
}

void DrawBoardPasses() {
  GlowDrawn = false;
  EvaluateBoard();
  DrawLinkBars();
  DrawPieces();
}

void DrawCarriedPiece(std::int64_t mouseX, std::int64_t mouseY) {
  if (!CarryState.carrying) {
    return;
  }
  for (const std::int64_t bit : {1, 2, 4, 8, 16, 32}) {
    if ((CarryState.carriedMask & bit) != 0) {
      DrawSpriteBlended(LookOf(bit).darkSprite, mouseX + ArmOffsetTable.dx[bit],
                        mouseY + ArmOffsetTable.dy[bit], FullAlpha);
    }
  }
  DrawSpriteBlended(SpriteId::BodyDark, mouseX - BodyHalf, mouseY - BodyHalf, FullAlpha);
}
