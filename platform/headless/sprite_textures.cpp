// sprite_textures.cpp: frame drawing of sprites and clearing, straight onto the CPU framebuffer.
#include "platform/backend.h"
#include "platform/headless/internal.h"
#include "platform/raster/draw.h"

void BackendDrawSprite(int, const Image& image, std::int64_t x, std::int64_t y, int alpha,
                       bool opaque) {
  if (opaque) {
    BlitOpaque(headless::LiveFramebuffer(), image, x, y);
  } else {
    BlitBlended(headless::LiveFramebuffer(), image, x, y, alpha);
  }
}

// Nothing is cached per sprite here.
void BackendForgetSprite(int) {}

// Frames here are drawn from CPU images, so compositions are drawn on the shared CPU canvas and
// captures keep a copy of it.
PixelView BackendOpenCanvas(int, std::int64_t, std::int64_t) {
  return {};
}

// No canvas of this backend's is ever opened, so none is closed.
void BackendCloseCanvas(int, bool) {}

// Frames here are drawn from CPU images, so captures keep theirs.
bool BackendKeepsCapture(int, const Image&) {
  return false;
}

bool BackendWantsHugePicturePages() {
  return false;
}

void BackendClearScreen(Rgb colour) {
  ClearImage(headless::LiveFramebuffer(), colour);
}
