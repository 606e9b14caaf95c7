// window_screen.cpp: the headless window and screen, a CPU framebuffer of the test's chosen size,
// and presenting, which records the frame and moves the virtual clock on by one frame period.
#include <cstdlib>
#include <utility>

#include "platform/backend.h"
#include "platform/headless/headless.h"
#include "platform/headless/internal.h"
#include "platform/platform.h"
#include "platform/raster/draw.h"
#include "platform/system/report.h"

namespace {

struct ScreenState {
  Image framebuffer = MakeImage(headless::DefaultScreenWidth, headless::DefaultScreenHeight);
  std::int64_t framePeriod = headless::DefaultFramePeriod;
  std::int64_t frameLimit = headless::DefaultFrameLimit;
  headless::FrameObserver observer;
  std::int64_t framesPresented = 0;
  std::string windowTitle;
  bool pointerGrabbed = false;
};

ScreenState Screen;

}  // namespace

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
  headless::ClearFramebuffer();
}

// Headless frames are the script's, one per present: there is nothing to sleep through.
std::int64_t PresentInputDrivenScreen() {
  PresentScreen();
  return 0;
}

std::int64_t PresentCyclingScreen(const std::function<LookCycle()>& /*cycle*/) {
  PresentScreen();
  return 0;
}

void GrabPointer() {
  Screen.pointerGrabbed = true;
}

void PresentScreen() {
  ++Screen.framesPresented;
  if (Screen.framesPresented > Screen.frameLimit) {
    ReportText("headless: the game presented more than " + std::to_string(Screen.frameLimit) +
               " frames without ending; stopping (see headless::SetFrameLimit)\n");
    std::abort();
  }
  if (Screen.observer) {
    Screen.observer(Screen.framebuffer, Screen.framesPresented);
  }
  headless::AdvanceClock(Screen.framePeriod);
}

std::int64_t BackendScreenWidth() {
  return Screen.framebuffer.width;
}
std::int64_t BackendScreenHeight() {
  return Screen.framebuffer.height;
}

namespace headless {

// ---- For the other files of this backend

Image& LiveFramebuffer() {
  return Screen.framebuffer;
}

void ClearFramebuffer() {
  ClearImage(Screen.framebuffer, Rgb{});
}

void ResetScreen() {
  Screen = ScreenState{};
}

// ---- Controls and records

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

void ForgetRecords() {
  Screen.framesPresented = 0;
  ForgetSoundLog();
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

}  // namespace headless
