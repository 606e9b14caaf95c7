// sdl_context.h: the SDL objects that the SDL backend's files share, and their internal hooks.
#pragma once

#include <SDL.h>

#include <cstdint>

#include "platform/raster/image.h"
#include "platform/sdl/renderer_choice.h"

// The game's one window and its renderer; null until opened and after shutdown.
extern SDL_Window* GameWindow;
extern SDL_Renderer* GameRenderer;
// The game window's X connection, or null where the window is not an X11 window (or not open);
// and its X window, or 0 then.
struct _XDisplay;
_XDisplay* GameWindowConnection();
unsigned long GameXWindow();
// Which renderer the screen gets, decided by InitPlatform before SDL starts.
extern RendererChoice ChosenRenderer;
// Whether a window manager ran on the display when the platform started; without one the window is
// simply made the size of the desktop.
extern bool WindowManagerPresent;
// Prints why no window can be shown, with SDL's own error where a display was named, and ends the
// process with exit code 1.
[[noreturn]] void ExitWithoutWindow();
// Size the screen was opened with; compositions use a canvas of this size.
extern std::int64_t OpenedScreenWidth;
extern std::int64_t OpenedScreenHeight;

// Destroys every cached sprite and text texture (before the renderer goes).
void DestroySpriteTextures();
void DestroyTextTextures();

// A texture on the renderer and its size. The serial names its contents: it changes whenever the
// texture is filled anew, and no two contents share one.
struct GameTexture {
  SDL_Texture* texture = nullptr;
  std::uint64_t serial = 0;
  int width = 0;
  int height = 0;
};

// A static texture holding a CPU image; texture null when the renderer cannot make one. For an
// image drawn opaque it is in the window's own pixel format, which has no alpha (the image's is
// never read there), so that copying it to the screen is a plain memory copy; otherwise ARGB. A
// spare texture of the same size and format, left by a replaced sprite, is filled instead of making
// a new one.
GameTexture CreateTextureFromImage(const Image& image, bool opaque);
// Keeps a texture whose image went away as a spare for the next image of its size and format.
void RetireTexture(const GameTexture& texture);
void DestroyGameTexture(const GameTexture& texture);

// Copies a whole texture to (x, y): opaque writes every pixel as it is, otherwise the texture's
// alpha times the global alpha 0..255 blends it in, with its colour multiplied by `colour`.
void DrawTextureAt(const GameTexture& texture, std::int64_t x, std::int64_t y, int alpha,
                   bool opaque, SDL_Color colour = {255, 255, 255, 255});

// SDL takes ints for positions; values beyond that range are clamped far off the screen.
int ClampToInt(std::int64_t value);
