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
// A composition to be captured into `spriteId` may be drawn straight into the memory the backend
// shows that sprite from (the SDL backend locks a streaming texture for writing and takes it from
// the sprite), so that no second screen-sized buffer is kept. Gives that memory, of the given size,
// with undefined contents; or an empty view when the backend keeps no such memory, and the shared
// code composes on a CPU canvas of its own, handed over by BackendKeepsCapture.
PixelView BackendOpenCanvas(int spriteId, std::int64_t width, std::int64_t height);
// Ends the composition on the memory BackendOpenCanvas gave: with `keep` its pixels become the
// sprite's, to be drawn opaque; otherwise (a composition begun anew for another sprite) they are
// let go.
void BackendCloseCanvas(int spriteId, bool keep);
// A finished composition's CPU canvas goes under a sprite number. A backend that can hold it for
// the screen by itself (the SDL backend uploads it into a texture, to be drawn opaque) does so and
// returns true: the sprite then keeps its size but no CPU copy. Otherwise false, and the shared
// code stores a copy.
bool BackendKeepsCapture(int spriteId, const Image& canvas);
void BackendClearScreen(Rgb colour);
// Whether pictures are decoded into memory advised for huge pages (raster/huge_pages.h): the SDL
// backend's speed-up "hugepictures"; off in the headless backend. Asked before the first picture
// is decoded, which may be before the platform starts.
bool BackendWantsHugePicturePages();
// The font under a number was replaced: drop any text rendered with the old one.
void BackendForgetFont(int fontId);
// Draws text on the screen; common/text_render.h renders it to an image for backends that need one.
void BackendDrawText(int fontId, std::int64_t x, std::int64_t y, const std::string& text,
                     Rgb colour);
