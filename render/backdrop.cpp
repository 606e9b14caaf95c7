// backdrop.cpp: composes a level's backdrop: picture, lattice stripes, edges, node discs, captions.
#include "render/backdrop.h"

#include "frame_parts/asset_catalogue.h"
#include "frame_parts/corner_captions.h"
#include "frame_parts/screen_layout.h"
#include "model/board.h"
#include "model/screen_geometry.h"
#include "platform/platform.h"

namespace {

constexpr Rgb FillColour{22, 22, 22};
constexpr Rgb StripeColour{111, 111, 111};
constexpr int StripeAlpha = 41;
constexpr Rgb EdgeBorderColour{100, 100, 100};
constexpr Rgb EdgeCentreColour{200, 200, 200};
constexpr Rgb NodeDiscColour{255, 255, 255};
// The stripes start this far outside the screen so the lattice covers it whatever the origin.
constexpr std::int64_t StripeMargin = 900;

// Every diagonal of the lattice, extended over the whole screen: from each even-row position down
// through the odd-row positions on either side to the even row below.
void DrawDiagonalStripes() {
  const std::int64_t originX = BoardOrigin.OriginX;
  const std::int64_t originY = BoardOrigin.OriginY;
  for (std::int64_t j = -StripeMargin; j <= ScreenLayout.ScreenHeight + originY + StripeMargin;
       j += TwoRows) {
    for (std::int64_t i = -StripeMargin; i <= ScreenLayout.ScreenWidth + originX + StripeMargin;
         i += LatticePitch) {
      const std::int64_t x = i - originX;
      const std::int64_t y = j - originY;
      DrawLine(x, y, x - LatticePitch, y + TwoRows, StripeColour, StripeAlpha);
      DrawLine(x, y, x + LatticePitch, y + TwoRows, StripeColour, StripeAlpha);
    }
  }
}

// One stripe along every row of the lattice, across the full width.
void DrawHorizontalStripes() {
  const std::int64_t originY = BoardOrigin.OriginY;
  for (std::int64_t k = -StripeMargin; k <= ScreenLayout.ScreenHeight + originY + StripeMargin;
       k += LatticePitch) {
    DrawLine(0, k - originY, ScreenLayout.ScreenWidth, k - originY, StripeColour, StripeAlpha);
  }
}

// A light centre line with a dark line on each side; the centre is drawn last.
void DrawEdge(std::int64_t column, std::int64_t row, std::int64_t toColumn, std::int64_t toRow) {
  const ScreenPoint from = NodeCentre(column, row);
  const ScreenPoint to = NodeCentre(toColumn, toRow);
  const bool horizontal = row == toRow;
  const std::int64_t dx = horizontal ? 0 : 1;
  const std::int64_t dy = horizontal ? 1 : 0;
  DrawLine(from.x - dx, from.y - dy, to.x - dx, to.y - dy, EdgeBorderColour, FullAlpha);
  DrawLine(from.x + dx, from.y + dy, to.x + dx, to.y + dy, EdgeBorderColour, FullAlpha);
  DrawLine(from.x, from.y, to.x, to.y, EdgeCentreColour, FullAlpha);
}

// Each edge is drawn once: by its right-hand node when horizontal, by its upper node when diagonal.
// Nodes in the first and last columns and in the last row draw no diagonal edges.
void DrawEdgesOfNode(std::int64_t column, std::int64_t row) {
  if (column > 0 && IsNode(column - 1, row)) {
    DrawEdge(column, row, column - 1, row);
  }
  if (column > 0 && column < GridColumns - 1 && row < GridRows - 1) {
    const std::int64_t otherColumn = row % 2 == 0 ? column - 1 : column + 1;
    if (IsNode(column, row + 1)) {
      DrawEdge(column, row, column, row + 1);
    }
    if (IsNode(otherColumn, row + 1)) {
      DrawEdge(column, row, otherColumn, row + 1);
    }
  }
}

void DrawBoardEdges() {
  for (std::int64_t column = 0; column < GridColumns; ++column) {
    for (std::int64_t row = 0; row < GridRows; ++row) {
      if (IsNode(column, row)) {
        DrawEdgesOfNode(column, row);
      }
    }
  }
}

void DrawNodeDiscs() {
  for (std::int64_t column = 0; column < GridColumns; ++column) {
    for (std::int64_t row = 0; row < GridRows; ++row) {
      if (IsNode(column, row)) {
        const ScreenPoint centre = NodeCentre(column, row);
        DrawDisc(centre.x, centre.y, 2, NodeDiscColour);
      }
    }
  }
}

// The level's picture, loaded into the backdrop sprite and drawn opaque. The backdrop sprite is
// captured into at the end of the composition, so the picture goes straight onto the canvas rather
// than through a picture-sized sprite of its own. A file that gives no picture leaves the sprite as
// it was, drawn in its place; the canvas is then begun again, as it may hold part of a damaged one.
void DrawLevelPicture(std::int64_t level) {
  const std::string path = LevelPicturePath(level);
  if (DrawPictureOnComposition(path, PictureOffsetX(), PictureOffsetY())) {
    return;
  }
  BeginComposition(SpriteId::Backdrop);
  ClearScreen(FillColour);
  LoadSprite(SpriteId::Backdrop, path);
  DrawSpriteOpaque(SpriteId::Backdrop, PictureOffsetX(), PictureOffsetY());
}

}  // namespace

std::string LevelPicturePath(std::int64_t level) {
  return "images/" + std::to_string((level + 1) % 8) + ".jpg";
}

void ComposeLevelBackdrop(std::int64_t level, std::int64_t levelCount,
                          const std::function<void()>& drawAbove) {
  BeginComposition(SpriteId::Backdrop);
  ClearScreen(FillColour);
  DrawLevelPicture(level);
  DrawDiagonalStripes();
  DrawHorizontalStripes();
  DrawBoardEdges();
  DrawNodeDiscs();
  DrawCornerCaptions(level, levelCount);
  if (drawAbove) {
    drawAbove();
  }
  CaptureComposition();
}
