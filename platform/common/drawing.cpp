// drawing.cpp: routes every drawing call either to the open composition's canvas or to the backend.
//
// While a composition is open, sprites, clears, lines, discs and text are drawn on a screen-sized
// canvas with exact pixels; CaptureComposition then moves the canvas into a sprite. Outside a
// composition, sprites, clears and text go to the backend's screen. Lines and discs are composition
// work only: outside a composition they draw nothing, in every backend alike.
#include <algorithm>
#include <utility>

#include "platform/backend.h"
#include "platform/common/paths.h"
#include "platform/common/shared_platform.h"
#include "platform/common/sprite_store.h"
#include "platform/common/text_render.h"
#include "platform/common/trace.h"
#include "platform/platform.h"
#include "platform/raster/decode.h"
#include "platform/raster/draw.h"

namespace {

// The open composition: the sprite it will be captured into and the pixels it is drawn on, either
// memory the backend shows the sprite from (no second screen-sized buffer then) or the CPU canvas.
struct Composition {
  bool open = false;
  int spriteId = 0;
  PixelView canvas;
  bool onBackend = false;
  // The canvas is still to be made black: deferred, as a level's composition starts by clearing
  // it to its fill colour, which makes the black pass over the whole screen wasted work.
  bool blackPending = false;
};
Composition Open;

// The CPU canvas, for backends that keep no canvas of their own: made by the first composition that
// needs it and reused by every later one, as fresh memory costs far more to touch than a canvas to
// clear.
Image CpuCanvas;

// Every composition starts all black (transparent black, as a fresh image is).
void ClearToBlack(const PixelView& canvas) {
  for (std::int64_t row = 0; row < canvas.height; ++row) {
    std::fill_n(canvas.Row(row), canvas.width, 0u);
  }
}

// Drawing goes to the canvas while a composition is open, and to the screen otherwise.
const PixelView* Canvas() {
  if (!Open.open) {
    return nullptr;
  }
  if (Open.blackPending) {
    ClearToBlack(Open.canvas);
    Open.blackPending = false;
  }
  return &Open.canvas;
}

// A sprite whose pixels the backend keeps (a capture the SDL backend holds) has a size but no
// CPU pixels: it can be drawn on the screen, and draws nothing into a later composition.
bool HasPixels(const Image& image) {
  return image.pixels.size() == static_cast<std::size_t>(image.width * image.height);
}

// The CPU canvas at the screen's size, its last contents left for the composition to clear.
PixelView CpuCanvasOfSize(std::int64_t width, std::int64_t height) {
  if (CpuCanvas.width != width || CpuCanvas.height != height) {
    CpuCanvas = MakeImage(width, height);
  }
  return CpuCanvas;
}

}  // namespace

void DropComposition() {
  // The backend has dropped its canvas memory already, with the rest of its textures.
  Open = Composition{};
  CpuCanvas = Image{};
}

void BeginComposition(int spriteId) {
  TraceCompositionBegun();
  // Begun anew for the same sprite (a level whose picture failed to draw): the same canvas serves.
  if (Open.open && Open.spriteId == spriteId) {
    Open.blackPending = true;
    return;
  }
  if (Open.open && Open.onBackend) {
    BackendCloseCanvas(Open.spriteId, false);
  }
  const std::int64_t width = BackendScreenWidth();
  const std::int64_t height = BackendScreenHeight();
  Open = Composition{true, spriteId, BackendOpenCanvas(spriteId, width, height), true, true};
  if (Open.canvas.Empty()) {
    Open.canvas = CpuCanvasOfSize(width, height);
    Open.onBackend = false;
  }
}

void CaptureComposition() {
  if (!Canvas()) {
    return;  // no composition open; a pending black pass is made before the capture otherwise
  }
  const Composition finished = std::exchange(Open, Composition{});
  const int spriteId = finished.spriteId;
  if (finished.onBackend) {
    BackendCloseCanvas(spriteId, true);
    StoreSpriteSize(spriteId, finished.canvas.width, finished.canvas.height);
    return;
  }
  if (BackendKeepsCapture(spriteId, CpuCanvas)) {
    StoreSpriteSize(spriteId, CpuCanvas.width, CpuCanvas.height);
    return;
  }
  // Black is transparent in captured sprites too.
  Image captured = TakeSpareImage();
  captured.width = CpuCanvas.width;
  captured.height = CpuCanvas.height;
  captured.pixels.resize(CpuCanvas.pixels.size());
  std::transform(CpuCanvas.pixels.begin(), CpuCanvas.pixels.end(), captured.pixels.begin(),
                 KeyBlack);
  StoreSprite(spriteId, std::move(captured));
}

bool DrawPictureOnComposition(const std::string& path, std::int64_t x, std::int64_t y) {
  const PixelView* canvas = Canvas();
  return canvas && DrawImageFileOpaque(NativePath(path), *canvas, x, y) == PictureProblem::None;
}

void DrawSpriteOpaque(int spriteId, std::int64_t x, std::int64_t y) {
  const Image* image = FindSprite(spriteId);
  if (!image) {
    return;
  }
  if (const PixelView* canvas = Canvas()) {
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
  if (const PixelView* canvas = Canvas()) {
    if (HasPixels(*image)) {
      BlitBlended(*canvas, *image, x, y, alpha);
    }
  } else {
    BackendDrawSprite(spriteId, *image, x, y, alpha, false);
  }
}

void ClearScreen(Rgb colour) {
  if (Open.open) {
    Open.blackPending = false;  // every pixel is written now
    ClearImage(Open.canvas, colour);
  } else {
    BackendClearScreen(colour);
  }
}

void DrawLine(std::int64_t x0, std::int64_t y0, std::int64_t x1, std::int64_t y1, Rgb colour,
              int alpha) {
  if (const PixelView* canvas = Canvas()) {
    DrawImageLine(*canvas, x0, y0, x1, y1, colour, alpha);
  }
}

void DrawDisc(std::int64_t centreX, std::int64_t centreY, std::int64_t radius, Rgb colour) {
  if (const PixelView* canvas = Canvas()) {
    DrawImageDisc(*canvas, centreX, centreY, radius, colour);
  }
}

void DrawText(int fontId, std::int64_t x, std::int64_t y, const std::string& text, Rgb colour) {
  if (const PixelView* canvas = Canvas()) {
    BlendCoverage(*canvas, RenderTextCoverage(fontId, text), x, y, colour);
  } else {
    BackendDrawText(fontId, x, y, text, colour);
  }
}
