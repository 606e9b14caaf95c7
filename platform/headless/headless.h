// headless.h: controls and records of the headless backend, for tests that run the game without a
// display.
//
// The headless backend defines every platform.h function on a CPU framebuffer. Tests choose the
// screen size and the frame period, script the input frame by frame, and read back the framebuffer,
// the frames presented, the virtual clock (Milliseconds()), the sounds played and the window title.
//
// How the script is consumed: every input sample of the game begins with PointerX(). The first
// PointerX() call after the previous step's events were all taken (TakeWindowEvent returned false)
// starts the next step: its pointer position becomes current, its window events wait in the queue,
// and its Escape state is what keyboard samples see from then on. When the script runs out, the
// last position and key state stay and no more events come. Before the first step the pointer is
// outside (-1, -1), no button is held and Escape is up.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "model/screen_geometry.h"
#include "platform/platform.h"
#include "platform/raster/image.h"

namespace headless {

// One frame of scripted input.
struct ScriptStep {
  // Pointer position relative to the window's inner area; a point outside it reads as (-1, -1).
  std::int64_t x = -1;
  std::int64_t y = -1;
  // Window events, in order, queued when the step starts.
  std::vector<WindowEventKind> events;
  // Whether Escape is down for keyboard samples taken from this step on.
  bool escapeDown = false;
};

// A PlaySound call: the sound number, the rate in samples per second in effect when it was played
// (0 for a sound never loaded), and whether a loaded sound was there to be heard.
struct PlayedSound {
  int soundId = 0;
  std::int64_t rate = 0;
  bool audible = false;
};

// Called by PresentScreen with the framebuffer and the 1-based number of the frame presented.
using FrameObserver = std::function<void(const Image& framebuffer, std::int64_t frameNumber)>;

constexpr std::int64_t DefaultScreenWidth = ReferenceWidth;
constexpr std::int64_t DefaultScreenHeight = ReferenceHeight;
constexpr std::int64_t DefaultFramePeriod = 16;
constexpr std::int64_t DefaultFrameLimit = 200000;

// ---- Set-up

// Forgets everything: configuration back to the defaults, empty script, clock at 0, no frames, no
// sounds, no window, and the shared sprites, fonts, compositions and open file dropped.
void Reset();
// Size of the window's inner area and of the framebuffer (cleared to black). Default: the reference
// display.
void SetScreenSize(std::int64_t width, std::int64_t height);
// Milliseconds each PresentScreen adds to the virtual clock. Default 16.
void SetFramePeriod(std::int64_t milliseconds);
// Presenting more frames than this prints a message and aborts, so a stuck game fails its test
// instead of running forever. Default 200000.
void SetFrameLimit(std::int64_t frames);
void SetFrameObserver(FrameObserver observer);
// Forgets the frames presented and the sounds played, keeping the screen, the loaded assets and
// the script: for a long-lived caller (a fuzzer) that plays level after level and would otherwise
// pile up records.
void ForgetRecords();

// ---- Input script
// The helpers below add one step each and carry on from the state the script has reached: the last
// position, whether the left button is held and whether Escape is down.

void AddStep(ScriptStep step);
// Moves the pointer; no events.
void Hover(std::int64_t x, std::int64_t y);
// Presses the left button unless the script already holds it.
void Hold(std::int64_t x, std::int64_t y);
// Releases the left button if the script holds it.
void Release(std::int64_t x, std::int64_t y);
// A press and its release that both arrive before the same sample.
void PressAndReleaseWithinStep(std::int64_t x, std::int64_t y);
// A whole double-click before one sample: press, release, the second press (which the platform
// reports as another kind of event) and its release.
void DoubleClickWithinStep(std::int64_t x, std::int64_t y);
// Escape goes down or up at the last position.
void PressEscape();
void ReleaseEscape();
// A key press (see KeyPress in platform.h) in a step of its own, at the last position.
void PressKey(int key, bool ctrl = false);
// Characters typed as text (printable ASCII), in steps of their own, up to 16 characters a step.
void TypeText(const std::string& text);
// A right-button press in a step of its own at (x, y).
void RightClick(std::int64_t x, std::int64_t y);
// Steps not yet started.
std::size_t StepsLeft();

// ---- Records

const Image& Framebuffer();
// The framebuffer pixel at (x, y) as a colour; black outside the framebuffer.
Rgb PixelAt(std::int64_t x, std::int64_t y);
std::int64_t FramesPresented();
const std::vector<PlayedSound>& SoundLog();
// The rate a sound plays at now: its file's own rate after loading, or the last rate set since;
// 0 for a number without a loaded sound, whose rate cannot be set.
std::int64_t SoundRate(int soundId);
bool SoundLoaded(int soundId);
// "" until the game opens its window.
std::string WindowTitle();
bool PointerGrabbed();

}  // namespace headless
