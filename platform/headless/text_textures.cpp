// text_textures.cpp: frame drawing of text, rendered afresh onto the CPU framebuffer each time.
#include "platform/backend.h"
#include "platform/common/text_render.h"
#include "platform/headless/internal.h"
#include "platform/raster/draw.h"

void BackendDrawText(int fontId, std::int64_t x, std::int64_t y, const std::string& text,
                     Rgb colour) {
  BlendCoverage(headless::LiveFramebuffer(), RenderTextCoverage(fontId, text), x, y, colour);
}

// Text is rendered afresh every time here, so nothing is cached per font.
void BackendForgetFont(int) {}
