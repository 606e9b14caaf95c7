// screen.cpp: the headless window, screen, frame drawing and virtual clock, on a CPU framebuffer.
#include <cstdio>
#include <cstdlib>
#include <utility>

#include "platform/backend.h"
#include "platform/common/shared_platform.h"
#include "platform/common/text_render.h"
#include "platform/headless/headless.h"
#include "platform/headless/internal.h"
#include "platform/platform.h"
#include "platform/raster/draw.h"

namespace {

struct ScreenState {
  Image framebuffer = MakeImage(headless::DefaultScreenWidth, headless::DefaultScreenHeight);
  std::int64_t framePeriod = headless::DefaultFramePeriod;
  std::int64_t frameLimit = headless::DefaultFrameLimit;
  headless::FrameObserver observer;
  std::int64_t framesPresented = 0;
  std::int64_t clock = 0;
  std::string windowTitle;
  bool pointerGrabbed = false;
};

ScreenState Screen;

void ClearFramebuffer() {
  ClearImage(Screen.framebuffer, Rgb{});
}

}  // namespace

// ---- Controls and records

namespace headless {

void ResetScreen() {
  Screen = ScreenState{};
}

void SetScreenSize(std::int64_t width, std::int64_t height) {
  Screen.framebuffer = MakeImage(width, height);
}

void SetFramePeriod(std::int64_t milliseconds) {
  Screen.framePeriod = milliseconds;
}
void SetFrameLimit(std::int64_t frames) {
  Screen.frameLimit = frames;
}
void SetFrameObserver(FrameObserver observer) {
  Screen.observer = std::move(observer);
}

const Image& Framebuffer() {
  return Screen.framebuffer;
}

Rgb PixelAt(std::int64_t x, std::int64_t y) {
  const Image& image = Screen.framebuffer;
  if (x < 0 || y < 0 || x >= image.width || y >= image.height) {
    return {};
  }
  const std::uint32_t pixel = image.pixels[static_cast<std::size_t>(y * image.width + x)];
  return {static_cast<std::uint8_t>(pixel >> 16), static_cast<std::uint8_t>(pixel >> 8),
          static_cast<std::uint8_t>(pixel)};
}

std::int64_t FramesPresented() {
  return Screen.framesPresented;
}
std::string WindowTitle() {
  return Screen.windowTitle;
}
bool PointerGrabbed() {
  return Screen.pointerGrabbed;
}

void Reset() {
  ShutdownSharedPlatform();
  ResetScreen();
  ResetInput();
  ResetSound();
  ResetEditorInput();
}

}  // namespace headless

// ---- Lifetime

void InitPlatform() {
  ListenForEndSignals();
  InitSharedPlatform();
  ClearFramebuffer();
}

// Keeps the framebuffer and the records for the test to read after the game ends.
void ShutdownPlatform() {
  ShutdownSharedPlatform();
}

// ---- Window and screen

void OpenGameWindow(const std::string& title) {
  Screen.windowTitle = title;
}
std::int64_t WindowInnerWidth() {
  return Screen.framebuffer.width;
}
std::int64_t WindowInnerHeight() {
  return Screen.framebuffer.height;
}

// The framebuffer keeps the size the test chose; opening the screen clears it.
void OpenScreen(std::int64_t, std::int64_t) {
  ClearFramebuffer();
}

void GrabPointer() {
  Screen.pointerGrabbed = true;
}

void PresentScreen() {
  ++Screen.framesPresented;
  if (Screen.framesPresented > Screen.frameLimit) {
    std::fprintf(stderr,
                 "headless: the game presented more than %lld frames without ending; "
                 "stopping (see headless::SetFrameLimit)\n",
                 static_cast<long long>(Screen.frameLimit));
    std::abort();
  }
  if (Screen.observer) {
    Screen.observer(Screen.framebuffer, Screen.framesPresented);
  }
  Screen.clock += Screen.framePeriod;
}

// ---- Frame drawing for the shared code

std::int64_t BackendScreenWidth() {
  return Screen.framebuffer.width;
}
std::int64_t BackendScreenHeight() {
  return Screen.framebuffer.height;
}

void BackendDrawSprite(int, const Image& image, std::int64_t x, std::int64_t y, int alpha,
                       bool opaque) {
  if (opaque) {
    BlitOpaque(Screen.framebuffer, image, x, y);
  } else {
    BlitBlended(Screen.framebuffer, image, x, y, alpha);
  }
}

// Nothing is cached per sprite here.
void BackendForgetSprite(int) {}

// Frames here are drawn from CPU images, so captures keep theirs.
bool BackendKeepsCapture(int, const Image&) {
  return false;
}

void BackendClearScreen(Rgb colour) {
  ClearImage(Screen.framebuffer, colour);
}

// Text is rendered afresh every time here, so nothing is cached per font either.
void BackendForgetFont(int) {}

void BackendDrawText(int fontId, std::int64_t x, std::int64_t y, const std::string& text,
                     Rgb colour) {
  BlendCoverage(Screen.framebuffer, RenderTextCoverage(fontId, text), x, y, colour);
}

// ---- Clock

std::int64_t Milliseconds() {
  return Screen.clock;
}
void SleepOneMillisecond() {
  ++Screen.clock;
}
