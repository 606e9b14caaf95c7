// editor_keys.cpp: the editor's keys and clicks, each handed to the action it starts.
#include "editor/editor_keys.h"

#include "editor/editor_searches.h"
#include "editor/editor_state.h"
#include "frame_parts/input_sample.h"
#include "platform/platform.h"

namespace {

// Characters a prompt holds: enough for a long path.
constexpr std::size_t PromptLimit = 200;

// Whole run: the button as the previous frame saw it (an edit needs a fresh press), and a play
// asked for by a key.
struct KeyMemory {
  bool leftWasHeld = false;
  bool playRequested = false;
  // The key that opened a prompt also types its letter as text, in its frame or the next: that
  // letter is not the prompt's.
  int openingLetter = 0;
  int openingFramesLeft = 0;
};
KeyMemory Memory;

// Characters come as typed text (any printable one for a name or a path); Enter, Backspace and
// Escape as keys.
bool IsOpeningLetter(const KeyPress& key) {
  return Memory.openingFramesLeft > 0 && (key.key | 0x20) == Memory.openingLetter;
}

void HandlePromptKey(const KeyPress& key) {
  if (key.typed && IsOpeningLetter(key)) {
    Memory.openingFramesLeft = 0;
  } else if (key.typed) {
    if (Editor.typed.size() < PromptLimit) {
      Editor.typed.push_back(static_cast<char>(key.key));
    }
  } else if (key.key == KeyEscape) {
    Editor.mode = EditorMode::Editing;
  } else if (key.key == KeyEnter) {
    FinishPrompt();
  } else if (key.key == KeyBackspace && !Editor.typed.empty()) {
    Editor.typed.pop_back();
  }
}

void HandleQuestionKey(const KeyPress& key) {
  if (key.typed) {
    return;
  }
  if (key.key == KeyEscape) {
    AnswerQuestion(false);
  } else if (key.key == KeyEnter ||
             (key.ctrl && key.key == 's' && Editor.question == QuestionPurpose::SaveAnyway)) {
    AnswerQuestion(true);
  }
}

void HandleCtrlKey(int key) {
  switch (key) {
    case 's':
      SaveAction(false);
      break;
    case 'o':
      StartPrompt(PromptPurpose::Open);
      break;
    case 'z':
      UndoEdit();
      break;
    case 'y':
      RedoEdit();
      break;
    default:
      break;
  }
}

void HandleEditingKey(const KeyPress& key) {
  if (key.typed) {
    return;  // letters act as keys here; their text is for prompts
  }
  if (key.key == KeyEscape) {
    EscapeAction();
    return;
  }
  // While a search runs the level stays as the search saw it: only Escape acts.
  if (Busy()) {
    SayBusy();
    return;
  }
  if (key.ctrl) {
    HandleCtrlKey(key.key);
    return;
  }
  switch (key.key) {
    case 's':
      ShuffleAction();
      break;
    case 'f':
      BackToPictureAction();
      break;
    case 'g':
    case 'n':
      StartPrompt(key.key == 'g' ? PromptPurpose::Generate : PromptPurpose::Name);
      Memory.openingLetter = key.key;
      Memory.openingFramesLeft = 2;
      break;
    case 'm':
      StepMarkAction();
      break;
    case 'v':
      ProveAction();
      break;
    case 'p':
      Memory.playRequested = true;
      break;
    default:
      break;
  }
}

}  // namespace

void HandleKeys() {
  if (Memory.openingFramesLeft > 0) {
    --Memory.openingFramesLeft;
  }
  KeyPress key;
  while (!Editor.leaving && TakeKeyPress(key)) {
    switch (Editor.mode) {
      case EditorMode::Prompt:
        HandlePromptKey(key);
        break;
      case EditorMode::Question:
        HandleQuestionKey(key);
        break;
      case EditorMode::Editing:
        HandleEditingKey(key);
        break;
    }
  }
}

void HandleMouse() {
  const bool freshPress = FrameInput.LeftHeld && !Memory.leftWasHeld;
  Memory.leftWasHeld = FrameInput.LeftHeld;
  const bool editing = Editor.mode == EditorMode::Editing;
  while (TakeRightPress()) {
    if (editing && Busy()) {
      SayBusy();
    } else if (editing) {
      RightClickBoard(FrameInput.MouseX, FrameInput.MouseY);
    }
  }
  if (editing && freshPress && Busy()) {
    SayBusy();
  } else if (editing && freshPress) {
    LeftClickBoard(FrameInput.MouseX, FrameInput.MouseY);
  }
}

void ForgetEditorInput() {
  Memory = KeyMemory{};
}

bool TakePlayRequest() {
  const bool requested = Memory.playRequested;
  Memory.playRequested = false;
  return requested;
}

void WaitForFreshPress() {
  Memory.leftWasHeld = true;
}
