// input.cpp: the headless pointer, window events and keyboard, played from a script of steps.
#include <deque>
#include <utility>

#include "platform/headless/headless.h"
#include "platform/headless/internal.h"
#include "platform/platform.h"

namespace {

// What the game sees now.
struct LiveInput {
  std::deque<headless::ScriptStep> script;
  // Events of started steps that the game has not taken yet, oldest first.
  std::deque<WindowEventKind> pendingEvents;
  // True once the current step's events have all been taken: the next PointerX() starts a step.
  bool stepFinished = true;
  std::int64_t pointerX = -1;
  std::int64_t pointerY = -1;
  bool escapeDown = false;
  // Changes only in SampleKeyboard, so a step starting between two samples does not alter what the
  // game reads.
  bool escapeInSnapshot = false;
  // Counts in the same order as ScriptEnd's stepsAdded, so a press scheduled under a step's number
  // comes due when that step starts.
  std::size_t stepsStarted = 0;
};

// Where the script has got to, so that the helpers can carry on from it.
struct ScriptEnd {
  std::int64_t x = -1;
  std::int64_t y = -1;
  bool leftHeld = false;
  bool escapeDown = false;
  std::size_t stepsAdded = 0;
};

LiveInput Live;
ScriptEnd End;

bool InsideScreen(std::int64_t x, std::int64_t y) {
  return x >= 0 && y >= 0 && x < WindowInnerWidth() && y < WindowInnerHeight();
}

void StartNextStep() {
  // With no step left everything stays as it is, stepFinished included, so a step added later
  // starts at the next PointerX().
  if (Live.script.empty()) {
    return;
  }
  headless::ScriptStep step = std::move(Live.script.front());
  Live.script.pop_front();
  // Both coordinates are judged together: on a screen 640 wide, x = 639 is inside, while x = 640
  // turns the whole position into (-1, -1).
  const bool inside = InsideScreen(step.x, step.y);
  Live.pointerX = inside ? step.x : -1;
  Live.pointerY = inside ? step.y : -1;
  Live.pendingEvents.insert(Live.pendingEvents.end(), step.events.begin(), step.events.end());
  Live.escapeDown = step.escapeDown;
  // Even a step without events stays current until TakeWindowEvent has returned false once, so
  // repeated PointerX() calls do not skip steps.
  Live.stepFinished = false;
  headless::NoteStepPresses(++Live.stepsStarted);
}

void AddHelperStep(std::int64_t x, std::int64_t y, std::vector<WindowEventKind> events) {
  headless::AddStep({x, y, std::move(events), End.escapeDown});
}

}  // namespace

// ---- Script

namespace headless {

void ResetInput() {
  Live = LiveInput{};
  End = ScriptEnd{};
}

void AddStep(ScriptStep step) {
  ++End.stepsAdded;
  End.x = step.x;
  End.y = step.y;
  End.escapeDown = step.escapeDown;
  // Goes through the events in order, so the last press or release decides whether the button
  // counts as held; other kinds leave it alone.
  for (const WindowEventKind kind : step.events) {
    if (kind == WindowEventKind::LeftPress) {
      End.leftHeld = true;
    } else if (kind == WindowEventKind::LeftRelease) {
      End.leftHeld = false;
    }
  }
  Live.script.push_back(std::move(step));
}

void Hover(std::int64_t x, std::int64_t y) {
  AddHelperStep(x, y, {});
}

void Hold(std::int64_t x, std::int64_t y) {
  if (End.leftHeld) {
    AddHelperStep(x, y, {});
  } else {
    AddHelperStep(x, y, {WindowEventKind::LeftPress});
  }
}

void Release(std::int64_t x, std::int64_t y) {
  if (End.leftHeld) {
    AddHelperStep(x, y, {WindowEventKind::LeftRelease});
  } else {
    AddHelperStep(x, y, {});
  }
}

void PressAndReleaseWithinStep(std::int64_t x, std::int64_t y) {
  AddHelperStep(x, y, {WindowEventKind::LeftPress, WindowEventKind::LeftRelease});
}

void DoubleClickWithinStep(std::int64_t x, std::int64_t y) {
  AddHelperStep(x, y,
                {WindowEventKind::LeftPress, WindowEventKind::LeftRelease, WindowEventKind::Other,
                 WindowEventKind::LeftRelease});
}

void PressEscape() {
  // Set before the step is added, because AddHelperStep copies the Escape state from End.
  End.escapeDown = true;
  AddHelperStep(End.x, End.y, {});
}

void ReleaseEscape() {
  End.escapeDown = false;
  AddHelperStep(End.x, End.y, {});
}

std::size_t StepsAdded() {
  return End.stepsAdded;
}

std::int64_t LastScriptX() {
  return End.x;
}

std::int64_t LastScriptY() {
  return End.y;
}

std::size_t StepsLeft() {
  return Live.script.size();
}

}  // namespace headless

// ---- Input

bool TakeWindowEvent(WindowEventKind& kind) {
  if (Live.pendingEvents.empty()) {
    // Taking the last event does not finish the step; only the call that finds the queue empty
    // does.
    Live.stepFinished = true;
    return false;
  }
  kind = Live.pendingEvents.front();
  Live.pendingEvents.pop_front();
  return true;
}

std::int64_t PointerX() {
  if (Live.stepFinished) {
    StartNextStep();
  }
  return Live.pointerX;
}

// Reads the position that PointerX() made current and never starts a step, so PointerX() has to be
// called first.
std::int64_t PointerY() {
  return Live.pointerY;
}

void SampleKeyboard() {
  Live.escapeInSnapshot = Live.escapeDown;
}

bool EscapeDownInSnapshot() {
  return Live.escapeInSnapshot;
}
