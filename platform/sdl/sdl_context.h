// sdl_context.h: the SDL objects that the SDL backend's files share, and their internal hooks.
#pragma once

#include <SDL.h>

#include <cstdint>

#include "platform/raster/image.h"
#include "platform/sdl/renderer_choice.h"

// The game's one window and its renderer; null until opened and after shutdown.
extern SDL_Window* GameWindow;
extern SDL_Renderer* GameRenderer;
// Which renderer the screen gets, decided by InitPlatform before SDL starts.
extern RendererChoice ChosenRenderer;
// Prints why no window can be shown, with SDL's own error where a display was named, and ends the
// process with exit code 1.
[[noreturn]] void ExitWithoutWindow();
// Size the screen was opened with; compositions use a canvas of this size.
extern std::int64_t OpenedScreenWidth;
extern std::int64_t OpenedScreenHeight;

// Destroys every cached sprite and text texture (before the renderer goes).
void DestroySpriteTextures();
void DestroyTextTextures();

// A static ARGB texture holding a CPU image; null when the renderer cannot make one.
SDL_Texture* CreateTextureFromImage(const Image& image);

// Copies a whole texture to (x, y): opaque writes every pixel as it is, otherwise the texture's
// alpha times the global alpha 0..255 blends it in.
void DrawTextureAt(SDL_Texture* texture, std::int64_t x, std::int64_t y, int alpha, bool opaque);

// SDL takes ints for positions; values beyond that range are clamped far off the screen.
int ClampToInt(std::int64_t value);
