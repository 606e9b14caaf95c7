// editor_input.cpp: scripted key and right-button presses for the level editor, each noted when its
// step starts, as the SDL backend notes them when it takes the window events.
#include <cstddef>
#include <deque>
#include <variant>

#include "platform/common/editor_presses.h"
#include "platform/headless/headless.h"
#include "platform/headless/internal.h"

namespace {

struct RightButton {};

struct ScheduledPress {
  std::size_t stepNumber = 0;
  std::variant<KeyPress, RightButton> press;
};

std::deque<ScheduledPress> Scheduled;

}  // namespace

namespace headless {

void ResetEditorInput() {
  Scheduled.clear();
  ForgetPresses();
}

void NoteStepPresses(std::size_t stepNumber) {
  while (!Scheduled.empty() && Scheduled.front().stepNumber <= stepNumber) {
    if (const KeyPress* key = std::get_if<KeyPress>(&Scheduled.front().press)) {
      NoteKeyPress(*key);
    } else {
      NoteRightPress();
    }
    Scheduled.pop_front();
  }
}

void PressKey(int key, bool ctrl) {
  Hover(LastScriptX(), LastScriptY());
  Scheduled.push_back({StepsAdded(), KeyPress{key, ctrl}});
}

void TypeText(const std::string& text) {
  // A step takes at most a burst a person could type between two frames.
  constexpr std::size_t CharactersPerStep = 16;
  for (std::size_t index = 0; index < text.size(); ++index) {
    if (index % CharactersPerStep == 0) {
      Hover(LastScriptX(), LastScriptY());
    }
    const auto code = static_cast<unsigned char>(text[index]);
    Scheduled.push_back({StepsAdded(), KeyPress{.key = code, .typed = true}});
  }
}

void RightClick(std::int64_t x, std::int64_t y) {
  Hover(x, y);
  Scheduled.push_back({StepsAdded(), RightButton{}});
}

}  // namespace headless
