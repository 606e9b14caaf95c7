// drawing.cpp: routes every drawing call either to the open composition's canvas or to the backend.
//
// While a composition is open, sprites, clears, lines, discs and text are drawn on a screen-sized
// CPU canvas with exact pixels; CaptureComposition then moves the canvas into a sprite. Outside a
// composition, sprites, clears and text go to the backend's screen. Lines and discs are composition
// work only: outside a composition they draw nothing, in every backend alike.
#include <optional>
#include <utility>

#include "platform/backend.h"
#include "platform/common/colour.h"
#include "platform/common/composition.h"
#include "platform/common/shared_platform.h"
#include "platform/common/sprite_store.h"
#include "platform/common/text_render.h"
#include "platform/common/trace.h"
#include "platform/platform.h"
#include "platform/raster/draw.h"

namespace {

std::optional<Image> Canvas;

}  // namespace

Image* CompositionCanvas() {
  return Canvas ? &*Canvas : nullptr;
}

void DropComposition() {
  Canvas.reset();
}

void BeginComposition() {
  TraceCompositionBegun();
  Canvas = MakeImage(BackendScreenWidth(), BackendScreenHeight());
}

void CaptureComposition(int spriteId) {
  if (!Canvas) {
    return;
  }
  // Black is transparent in captured sprites too.
  for (std::uint32_t& pixel : Canvas->pixels) {
    pixel = KeyBlack(pixel);
  }
  Image captured = std::move(*Canvas);
  Canvas.reset();
  StoreSprite(spriteId, std::move(captured));
}

void DrawSpriteOpaque(int spriteId, std::int64_t x, std::int64_t y) {
  const Image* image = FindSprite(spriteId);
  if (!image) {
    return;
  }
  if (Canvas) {
    BlitOpaque(*Canvas, *image, x, y);
  } else {
    BackendDrawSprite(spriteId, *image, x, y, 255, true);
  }
}

void DrawSpriteBlended(int spriteId, std::int64_t x, std::int64_t y, int alpha) {
  const Image* image = FindSprite(spriteId);
  if (!image) {
    return;
  }
  alpha = ClampAlpha(alpha);
  if (Canvas) {
    BlitBlended(*Canvas, *image, x, y, alpha);
  } else {
    BackendDrawSprite(spriteId, *image, x, y, alpha, false);
  }
}

void ClearScreen(Rgb colour) {
  if (Canvas) {
    ClearImage(*Canvas, ToPixelColour(colour));
  } else {
    BackendClearScreen(colour);
  }
}

void DrawLine(std::int64_t x0, std::int64_t y0, std::int64_t x1, std::int64_t y1, Rgb colour,
              int alpha) {
  if (Canvas) {
    DrawImageLine(*Canvas, x0, y0, x1, y1, ToPixelColour(colour), alpha);
  }
}

void DrawDisc(std::int64_t centreX, std::int64_t centreY, std::int64_t radius, Rgb colour) {
  if (Canvas) {
    DrawImageDisc(*Canvas, centreX, centreY, radius, ToPixelColour(colour));
  }
}

void DrawText(int fontId, std::int64_t x, std::int64_t y, const std::string& text, Rgb colour) {
  if (Canvas) {
    BlendCoverage(*Canvas, RenderTextCoverage(fontId, text), x, y, ToPixelColour(colour));
  } else {
    BackendDrawText(fontId, x, y, text, colour);
  }
}
