// editor_presses.cpp: the bounded queues of key and right-button presses for the level editor.
#include "platform/common/editor_presses.h"

#include <cstddef>
#include <deque>

namespace {

// Enough for any burst a person types between two frames; older presses are dropped first.
constexpr std::size_t PressLimit = 32;

std::deque<KeyPress> KeyPresses;
std::size_t RightPresses = 0;

}  // namespace

void NoteKeyPress(KeyPress press) {
  if (KeyPresses.size() == PressLimit) {
    KeyPresses.pop_front();
  }
  KeyPresses.push_back(press);
}

void NoteRightPress() {
  if (RightPresses < PressLimit) {
    ++RightPresses;
  }
}

bool TakeKeyPress(KeyPress& press) {
  if (KeyPresses.empty()) {
    return false;
  }
  press = KeyPresses.front();
  KeyPresses.pop_front();
  return true;
}

bool TakeRightPress() {
  if (RightPresses == 0) {
    return false;
  }
  --RightPresses;
  return true;
}

void ForgetPresses() {
  KeyPresses.clear();
  RightPresses = 0;
}
