// drawing.cpp: routes every drawing call either to the open composition's canvas or to the backend.
//
// While a composition is open, sprites, clears, lines, discs and text are drawn on a screen-sized
// CPU canvas with exact pixels; CaptureComposition then moves the canvas into a sprite. Outside a
// composition, sprites, clears and text go to the backend's screen. Lines and discs are composition
// work only: outside a composition they draw nothing, in every backend alike.
#include <algorithm>
#include <utility>

#include "platform/backend.h"
#include "platform/common/composition.h"
#include "platform/common/paths.h"
#include "platform/common/shared_platform.h"
#include "platform/common/sprite_store.h"
#include "platform/common/text_render.h"
#include "platform/common/trace.h"
#include "platform/platform.h"
#include "platform/raster/decode.h"
#include "platform/raster/draw.h"

namespace {

// One screen-sized canvas, made by the first composition and reused by every later one: fresh
// memory costs far more to touch than a canvas to clear.
Image CanvasImage;
bool Composing = false;

// Drawing goes to the canvas while a composition is open, and to the screen otherwise.
Image* Canvas() {
  return Composing ? &CanvasImage : nullptr;
}

// A sprite whose pixels the backend keeps (a capture the SDL backend uploaded) has a size but no
// CPU pixels: it can be drawn on the screen, and draws nothing into a later composition.
bool HasPixels(const Image& image) {
  return image.pixels.size() == static_cast<std::size_t>(image.width * image.height);
}

}  // namespace

Image* CompositionCanvas() {
  return Canvas();
}

void DropComposition() {
  Composing = false;
  CanvasImage = Image{};
}

void BeginComposition() {
  TraceCompositionBegun();
  const std::int64_t width = BackendScreenWidth();
  const std::int64_t height = BackendScreenHeight();
  if (CanvasImage.width == width && CanvasImage.height == height) {
    std::fill(CanvasImage.pixels.begin(), CanvasImage.pixels.end(), 0u);
  } else {
    CanvasImage = MakeImage(width, height);
  }
  Composing = true;
}

void CaptureComposition(int spriteId) {
  if (!Composing) {
    return;
  }
  Composing = false;
  if (BackendKeepsCapture(spriteId, CanvasImage)) {
    StoreSpriteSize(spriteId, CanvasImage.width, CanvasImage.height);
    return;
  }
  // Black is transparent in captured sprites too.
  Image captured = TakeSpareImage();
  captured.width = CanvasImage.width;
  captured.height = CanvasImage.height;
  captured.pixels.resize(CanvasImage.pixels.size());
  std::transform(CanvasImage.pixels.begin(), CanvasImage.pixels.end(), captured.pixels.begin(),
                 KeyBlack);
  StoreSprite(spriteId, std::move(captured));
}

bool DrawPictureOnComposition(const std::string& path, std::int64_t x, std::int64_t y) {
  Image* canvas = Canvas();
  return canvas && DrawImageFileOpaque(NativePath(path), *canvas, x, y) == PictureProblem::None;
}

void DrawSpriteOpaque(int spriteId, std::int64_t x, std::int64_t y) {
  const Image* image = FindSprite(spriteId);
  if (!image) {
    return;
  }
  if (Image* canvas = Canvas()) {
    if (HasPixels(*image)) {
      BlitOpaque(*canvas, *image, x, y);
    }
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
  if (Image* canvas = Canvas()) {
    if (HasPixels(*image)) {
      BlitBlended(*canvas, *image, x, y, alpha);
    }
  } else {
    BackendDrawSprite(spriteId, *image, x, y, alpha, false);
  }
}

void ClearScreen(Rgb colour) {
  if (Image* canvas = Canvas()) {
    ClearImage(*canvas, colour);
  } else {
    BackendClearScreen(colour);
  }
}

void DrawLine(std::int64_t x0, std::int64_t y0, std::int64_t x1, std::int64_t y1, Rgb colour,
              int alpha) {
  if (Image* canvas = Canvas()) {
    DrawImageLine(*canvas, x0, y0, x1, y1, colour, alpha);
  }
}

void DrawDisc(std::int64_t centreX, std::int64_t centreY, std::int64_t radius, Rgb colour) {
  if (Image* canvas = Canvas()) {
    DrawImageDisc(*canvas, centreX, centreY, radius, colour);
  }
}

void DrawText(int fontId, std::int64_t x, std::int64_t y, const std::string& text, Rgb colour) {
  if (Image* canvas = Canvas()) {
    BlendCoverage(*canvas, RenderTextCoverage(fontId, text), x, y, colour);
  } else {
    BackendDrawText(fontId, x, y, text, colour);
  }
}
