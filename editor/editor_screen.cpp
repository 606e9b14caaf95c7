// editor_screen.cpp: one editor frame: input, the level in the model, the drawing, the present.
#include "editor/editor_screen.h"

#include <algorithm>

#include "editor/editor_state.h"
#include "editor/editor_text.h"
#include "editor/play_from_editor.h"
#include "frame_parts/asset_catalogue.h"
#include "frame_parts/input_sample.h"
#include "frame_parts/screen_layout.h"
#include "model/board.h"
#include "model/level_files.h"
#include "model/links.h"
#include "platform/platform.h"
#include "render/backdrop.h"
#include "render/play_field.h"
#include "screens/text_button.h"
#include "tools/levels/model_view.h"

namespace {

constexpr Rgb White{255, 255, 255};
constexpr Rgb GoodColour{120, 255, 120};
constexpr Rgb BadColour{255, 110, 110};
constexpr Rgb GoAheadHover{0, 255, 0};
constexpr Rgb HoldBackHover{255, 0, 0};

// Whole run: the button as the previous frame saw it (an edit needs a fresh press), what the
// backdrop was composed for, and a play asked for by a key.
struct ScreenMemory {
  bool leftWasHeld = false;
  std::int64_t composedLevel = -1;
  std::int64_t composedCount = -1;
  bool playRequested = false;
};
ScreenMemory Memory;

void HandlePromptKey(const KeyPress& key) {
  if (key.key == KeyEscape) {
    Editor.mode = EditorMode::Editing;
  } else if (key.key == KeyEnter) {
    FinishPrompt();
  } else if (key.key == KeyBackspace) {
    if (!Editor.typed.empty()) {
      Editor.typed.pop_back();
    }
  } else if (((key.key >= '0' && key.key <= '9') || key.key == ' ') && Editor.typed.size() < 12) {
    Editor.typed.push_back(static_cast<char>(key.key));
  }
}

void HandleQuestionKey(const KeyPress& key) {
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
  if (key.ctrl) {
    HandleCtrlKey(key.key);
    return;
  }
  switch (key.key) {
    case KeyEscape:
      LeaveAction();
      break;
    case 's':
      ShuffleAction();
      break;
    case 'f':
      BackToPictureAction();
      break;
    case 'g':
      StartPrompt(PromptPurpose::Generate);
      break;
    case 'p':
      Memory.playRequested = true;
      break;
    default:
      break;
  }
}

void HandleKeys() {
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
    if (editing) {
      RightClickBoard(FrameInput.MouseX, FrameInput.MouseY);
    }
  }
  if (editing && freshPress) {
    LeftClickBoard(FrameInput.MouseX, FrameInput.MouseY);
  }
}

// Puts the board on show into the model, composing the backdrop again when its nodes, its level
// or the level count changed, and asks the solver about a new start.
void ShowLevel() {
  const Board& shown = StartOf(Editor.level);
  const bool recompose = NodesDifferFromModel(shown) || Memory.composedLevel != LevelProgress ||
                         Memory.composedCount != LevelCount;
  ShowBoardInModel(shown);
  if (recompose) {
    // A new level's caption already counts it, as the game will once it is saved.
    const std::int64_t count = LevelCount;
    LevelCount = std::max(count, LevelProgress);
    ComposeLevelBackdrop();
    LevelCount = count;
    Memory.composedLevel = LevelProgress;
    Memory.composedCount = LevelCount;
  }
  if (Editor.level.start && Editor.summarisedStart != Editor.level.start) {
    Editor.summary = SummariseStart(*Editor.level.start);
    Editor.summarisedStart = Editor.level.start;
  }
}

void Play() {
  Memory.playRequested = false;
  if (!Editor.level.start) {
    SayMessage("Play starts from the shuffled start: S shuffles first", MessageTone::Bad);
    return;
  }
  const EditorPlayOutcome outcome = PlayFromEditor(*Editor.level.start);
  Memory.leftWasHeld = true;
  SayMessage(outcome == EditorPlayOutcome::Formed ? "Formed in play; the level is as it was"
                                                  : "Back from play; the level is as it was",
             outcome == EditorPlayOutcome::Formed ? MessageTone::Good : MessageTone::Plain);
}

std::string StatusLine() {
  std::string line = "Level " + std::to_string(Editor.levelNumber) + ", ";
  if (Editor.level.start) {
    line += "shuffled start: ";
    line += Editor.summary.unique ? "unique solution" : "more than one solution";
    line += ", difficulty " + std::to_string(Editor.summary.effort);
  } else {
    const std::int64_t pieces = PieceCount();
    line += "formed picture: ";
    if (pieces > 0 && CompleteCount == pieces) {
      line += "every piece is complete";
    } else {
      line += std::to_string(CompleteCount) + " of " + std::to_string(pieces) + " pieces complete";
    }
  }
  return HasUnsavedChanges() ? line + " (not saved)" : line;
}

Rgb ToneColour() {
  switch (Editor.tone) {
    case MessageTone::Good:
      return GoodColour;
    case MessageTone::Bad:
      return BadColour;
    case MessageTone::Plain:
      break;
  }
  return White;
}

void DrawEditingFrame() {
  DrawHoverRing(FrameInput.MouseX, FrameInput.MouseY);
  AdvanceGlowPulse();
  DrawBoardPasses();
  const std::int64_t top = ScreenLayout.LayoutOffsetY;
  const std::int64_t bottom = ScreenLayout.ScreenHeight - ScreenLayout.LayoutOffsetY;
  DrawCentredLine(FontId::Large, StatusLine(), top + 4, White);
  if (!Editor.message.empty()) {
    DrawCentredLine(FontId::Large, Editor.message, top + 46, ToneColour());
  }
  DrawCentredLine(FontId::Small,
                  "Left click: add a node, or an arm toward the pointer   Right click: remove   "
                  "S shuffle   F formed picture   G generate   P play",
                  bottom - 40, White);
  DrawCentredLine(FontId::Small,
                  "Ctrl+S save   Ctrl+O open   Ctrl+Z undo   Ctrl+Y redo   Escape leave",
                  bottom - 22, White);
}

void DrawPromptFrame() {
  const std::int64_t middle = ScreenLayout.ScreenHeight / 2;
  const std::string question = Editor.prompt == PromptPurpose::Open
                                   ? "Open which level? 1 to " + std::to_string(LevelCount + 1)
                                   : "Generate: the number of pieces and a seed, as in 8 1";
  DrawCentredLine(FontId::Large, question, middle - 60, White);
  DrawCentredLine(FontId::Large, Editor.typed + "_", middle, GoodColour);
  DrawCentredLine(FontId::Small, "Enter goes ahead, Escape goes back", middle + 60, White);
}

void DrawQuestionFrame() {
  const std::int64_t middle = ScreenLayout.ScreenHeight / 2;
  std::string question = Editor.message;
  std::string goAhead = "Save anyway";
  std::string holdBack = "Cancel";
  if (Editor.question == QuestionPurpose::Leave) {
    question = "Leave without saving?";
    goAhead = "Leave";
    holdBack = "Stay";
  } else if (Editor.question == QuestionPurpose::OpenAnyway) {
    question = "Open level " + std::to_string(Editor.levelToOpen) + " without saving this one?";
    goAhead = "Open";
    holdBack = "Stay";
  }
  DrawCentredLine(FontId::Large, question, middle - 40, White);
  // The entries stand where the title's do; a click answers at once.
  if (TextButton(goAhead, middle + 50, GoAheadHover)) {
    AnswerQuestion(true);
  } else if (TextButton(holdBack, middle + 110, HoldBackHover)) {
    AnswerQuestion(false);
  }
}

void DrawFrame() {
  DrawSpriteOpaque(SpriteId::Backdrop, 0, 0);
  switch (Editor.mode) {
    case EditorMode::Editing:
      DrawEditingFrame();
      break;
    case EditorMode::Prompt:
      DrawPromptFrame();
      break;
    case EditorMode::Question:
      DrawQuestionFrame();
      break;
  }
  DrawSpriteBlended(SpriteId::Pointer, FrameInput.MouseX, FrameInput.MouseY, FullAlpha);
  PresentScreen();
  SleepOneMillisecond();
}

}  // namespace

void RunEditorScreen() {
  Memory = ScreenMemory{};
  // A system request to end (SIGTERM and the like) leaves like Escape, without asking.
  while (!Editor.leaving && !EndRequested()) {
    SampleFrameInput();
    HandleKeys();
    HandleMouse();
    if (Editor.leaving) {
      break;
    }
    LevelProgress = Editor.levelNumber;
    ShowLevel();
    if (Memory.playRequested) {
      Play();
      continue;
    }
    DrawFrame();
  }
}
