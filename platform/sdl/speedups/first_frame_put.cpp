// first_frame_put.cpp: the first frame's pixels sent with XPutImage.
#include "platform/sdl/speedups/first_frame_put.h"

#include <X11/Xlib.h>
#include <X11/Xutil.h>

#include "platform/sdl/sdl_context.h"
#include "platform/sdl/speedups/speedup_switches.h"

namespace {

bool FirstFramePut = false;
bool SentThroughConnection = false;
bool SentAgain = false;

// The window's X image in SDL's software renderer is in the visual's own pixel layout; an image
// described the same way from the same pixels puts exactly what SDL's shared image would.
bool SurfaceMatchesVisual(const SDL_Surface& surface, const XWindowAttributes& attributes) {
  const Visual* visual = attributes.visual;
  return surface.format->BytesPerPixel == 4 && visual &&
         visual->red_mask == surface.format->Rmask && visual->green_mask == surface.format->Gmask &&
         visual->blue_mask == surface.format->Bmask &&
         (attributes.depth == 24 || attributes.depth == 32);
}

bool PutSurface(::Display* display, ::Window window, SDL_Surface& surface) {
  XWindowAttributes attributes{};
  if (!XGetWindowAttributes(display, window, &attributes) ||
      !SurfaceMatchesVisual(surface, attributes)) {
    return false;
  }
  XImage* image =
      XCreateImage(display, attributes.visual, static_cast<unsigned>(attributes.depth), ZPixmap, 0,
                   static_cast<char*>(surface.pixels), static_cast<unsigned>(surface.w),
                   static_cast<unsigned>(surface.h), 32, surface.pitch);
  if (!image) {
    return false;
  }
  GC context = XCreateGC(display, window, 0, nullptr);
  XPutImage(display, window, context, image, 0, 0, 0, 0, static_cast<unsigned>(surface.w),
            static_cast<unsigned>(surface.h));
  XFreeGC(display, context);
  XSync(display, False);
  image->data = nullptr;  // the pixels are SDL's
  XDestroyImage(image);
  return true;
}

}  // namespace

bool PutFirstFrameThroughConnection(SDL_Renderer* renderer, SDL_Window* window) {
  if (FirstFramePut) {
    return false;
  }
  FirstFramePut = true;
  SDL_RendererInfo info{};
  ::Display* connection = GameWindowConnection();
  if (!SpeedUpOn(SpeedUp::FirstFramePut) || SDL_GetRendererInfo(renderer, &info) != 0 ||
      (info.flags & SDL_RENDERER_SOFTWARE) == 0 || !connection) {
    return false;
  }
  SDL_RenderFlush(renderer);
  SDL_Surface* surface = SDL_GetWindowSurface(window);
  SentThroughConnection =
      surface && surface->pixels && PutSurface(connection, GameXWindow(), *surface);
  return SentThroughConnection;
}

void PresentFirstFrameAgainThroughSharedMemory(SDL_Window* window) {
  if (SentThroughConnection && !SentAgain) {
    SentAgain = true;
    // The window surface still holds the frame just shown: nothing has drawn since.
    SDL_UpdateWindowSurface(window);
  }
}
