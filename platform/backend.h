// backend.h: what each backend (sdl/, headless/) provides to the shared platform code in common/.
//
// The shared code owns sprites (CPU images), fonts, compositions and files, and defines the
// platform.h functions for them. While no composition is open, it hands frame drawing to these
// functions, which the SDL backend does on the GPU and the headless backend on its CPU framebuffer.
#pragma once

#include <cstdint>
#include <string>

#include "platform/platform.h"
#include "platform/raster/image.h"

// Size of the opened screen; compositions use a canvas of this size.
std::int64_t BackendScreenWidth();
std::int64_t BackendScreenHeight();

// Draws a sprite's image on the screen: opaque copies every pixel (transparent ones as black),
// otherwise transparent pixels are left out and the rest blended at the global alpha.
void BackendDrawSprite(int spriteId, const Image& image, std::int64_t x, std::int64_t y, int alpha,
                       bool opaque);
// The image under a sprite number was replaced or freed: drop anything cached for it.
void BackendForgetSprite(int spriteId);
// A finished composition's canvas goes under a sprite number. A backend that can hold it for the
// screen by itself (the SDL backend uploads it into a texture, to be drawn opaque) does so and
// returns true: the sprite then keeps its size but no CPU copy. Otherwise false, and the shared
// code stores a copy.
bool BackendKeepsCapture(int spriteId, const Image& canvas);
void BackendClearScreen(Rgb colour);
// The font under a number was replaced: drop any text rendered with the old one.
void BackendForgetFont(int fontId);
// Draws text on the screen; common/text_render.h renders it to an image for backends that need one.
void BackendDrawText(int fontId, std::int64_t x, std::int64_t y, const std::string& text,
                     Rgb colour);
