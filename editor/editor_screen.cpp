// editor_screen.cpp: one editor frame: input, the level in the model, the drawing, the present.
#include "editor/editor_screen.h"

#include <algorithm>

#include "editor/editor_state.h"
#include "editor/play_from_editor.h"
#include "editor/search_worker.h"
#include "frame_parts/asset_catalogue.h"
#include "frame_parts/input_sample.h"
#include "frame_parts/screen_layout.h"
#include "frame_parts/shadowed_text.h"
#include "level_library/model_view.h"
#include "model/board.h"
#include "model/level_files.h"
#include "model/links.h"
#include "model/screen_geometry.h"
#include "platform/platform.h"
#include "render/backdrop.h"
#include "render/play_field.h"
#include "screens/text_button.h"

namespace {

constexpr Rgb White{255, 255, 255};
constexpr Rgb GoodColour{120, 255, 120};
constexpr Rgb BadColour{255, 110, 110};
constexpr Rgb GoAheadHover{0, 255, 0};
constexpr Rgb HoldBackHover{255, 0, 0};
constexpr Rgb MarkColour{255, 200, 60};
constexpr Rgb WorkingColour{140, 200, 255};
constexpr int FreeNodeRingAlpha = 90;
constexpr Rgb PanelColour{14, 18, 34};
// Room kept free at each side of the top lines for the level caption in the corner.
constexpr std::int64_t CaptionRoom = 150;
// Characters a prompt holds: enough for a long path.
constexpr std::size_t PromptLimit = 200;

// Whole run: the button as the previous frame saw it (an edit needs a fresh press), what the
// backdrop was composed for, and a play asked for by a key.
struct ScreenMemory {
  bool leftWasHeld = false;
  std::int64_t composedLevel = -1;
  std::int64_t composedCount = -1;
  bool playRequested = false;
  // The key that opened a prompt also types its letter as text, in its frame or the next: that
  // letter is not the prompt's.
  int openingLetter = 0;
  int openingFramesLeft = 0;
};
ScreenMemory Memory;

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
    case 'p':
      Memory.playRequested = true;
      break;
    default:
      break;
  }
}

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

// Puts the board on show into the model, composing the backdrop again when its nodes, its level
// or the level count changed.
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

std::string SummaryText() {
  if (Editor.summarisedStart != Editor.level.start) {
    return "not judged yet";
  }
  const StartSummary& summary = Editor.summary;
  const bool measured = summary.difficultyEnd == SearchEnd::Finished;
  const std::string difficulty =
      (measured ? ", difficulty " : ", difficulty over ") + std::to_string(summary.effort);
  switch (summary.uniqueness) {
    case Uniqueness::Unique:
      return "unique solution" + difficulty;
    case Uniqueness::Several:
      return "more than one solution" + difficulty;
    case Uniqueness::None:
      return summary.refusal.empty() ? "no arrangement forms it"
                                     : "no arrangement forms it: " + summary.refusal;
    case Uniqueness::Unknown:
      break;
  }
  if (Busy()) {
    return "judging";
  }
  return summary.end == SearchEnd::OutOfTime ? "not proven unique within " + BudgetText()
                                             : "not proven unique (stopped)";
}

std::string StatusLine() {
  std::string line = "Level " + std::to_string(Editor.levelNumber);
  line += Editor.level.name == "Untitled" ? ", " : " \"" + Editor.level.name + "\", ";
  if (Editor.level.start) {
    line += "shuffled start: " + SummaryText();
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

// The ring sprite centred on a node; the hover ring's own offset.
void DrawRingOnNode(GridCell cell, int alpha) {
  const ScreenPoint centre = NodeCentre(cell.column, cell.row);
  DrawSpriteBlended(SpriteId::HoverRing, centre.x - HoverRingHalf, centre.y - HoverRingHalf, alpha);
}

// Free nodes are a small disc under the pointer in the game; here each gets a faint ring.
void DrawFreeNodeRings() {
  const Board& shown = StartOf(Editor.level);
  for (const GridCell& cell : NodeCells(shown)) {
    if (shown[cell] == FreeNode) {
      DrawRingOnNode(cell, FreeNodeRingAlpha);
    }
  }
}

// The marks belong to the start that was judged, and to the picture while it is the arrangement
// they were measured against.
bool MarksApply() {
  if (Editor.summary.uniqueness != Uniqueness::Several) {
    return false;
  }
  if (Editor.level.start) {
    return Editor.summarisedStart == Editor.level.start;
  }
  return Editor.level.picture == Editor.summary.first;
}

// A bright ring and a "?" on every node whose piece differs between two arrangements; the one the
// author stepped to blinks.
void DrawAmbiguityMarks() {
  if (!MarksApply()) {
    return;
  }
  const std::vector<GridCell>& marks = Editor.summary.differing;
  const bool blinkOn = Milliseconds() / 300 % 2 == 0;
  for (std::size_t index = 0; index < marks.size(); ++index) {
    const bool stepped = Editor.steppedMark == index;
    if (!stepped || blinkOn) {
      DrawRingOnNode(marks[index], FullAlpha);
    }
    const ScreenPoint centre = NodeCentre(marks[index].column, marks[index].row);
    const Rgb colour = stepped ? GoodColour : MarkColour;
    DrawShadowedText(FontId::Large, centre.x + 36, centre.y - 62, "?", colour);
  }
}

// While a search runs: what it is, for how long, and its effort so far, with moving dots.
void DrawWorkingLine(std::int64_t top) {
  const std::int64_t elapsed = SearchMillisecondsSoFar();
  const std::string dots(static_cast<std::size_t>(elapsed / 250 % 4), '.');
  const std::string tenths = std::to_string(elapsed / 100 % 10);
  DrawCentredLine(FontId::Large,
                  SearchActivity() + dots + "  " + std::to_string(elapsed / 1000) + "." + tenths +
                      " s, " + std::to_string(SearchEffortSoFar()) +
                      " placements tried   Escape stops",
                  top, WorkingColour);
}

// A line in the large font when it fits between the corner captions, else in the small one.
void DrawFittingLine(const std::string& text, std::int64_t top, Rgb colour) {
  const bool fits = TextWidth(FontId::Large, text) <= ScreenLayout.ScreenWidth - 2 * CaptionRoom;
  DrawCentredLine(fits ? FontId::Large : FontId::Small, text, top, colour);
}

void DrawEditingFrame() {
  DrawFreeNodeRings();
  DrawHoverRing(FrameInput.MouseX, FrameInput.MouseY);
  AdvanceGlowPulse();
  DrawBoardPasses();
  DrawAmbiguityMarks();
  const std::int64_t top = ScreenLayout.LayoutOffsetY;
  const std::int64_t bottom = ScreenLayout.ScreenHeight - ScreenLayout.LayoutOffsetY;
  DrawFittingLine(StatusLine(), top + 4, White);
  if (!Editor.message.empty()) {
    DrawFittingLine(Editor.message, top + 46, ToneColour());
  }
  if (Busy()) {
    DrawWorkingLine(top + 88);
  }
  DrawCentredLine(FontId::Small,
                  "Left click: add a node, or an arm toward the pointer   Right click: remove   "
                  "S shuffle   F formed picture   G generate   P play   N name   M next mark",
                  bottom - 40, White);
  DrawCentredLine(FontId::Small,
                  "Ctrl+S save   Ctrl+O open   Ctrl+Z undo   Ctrl+Y redo   Escape stop or leave",
                  bottom - 22, White);
}

// Prompts and questions stand on a plain dark screen, so that no board edge runs through their
// text.
void DrawPanel() {
  ClearScreen(PanelColour);
}

std::string PromptQuestion() {
  switch (Editor.prompt) {
    case PromptPurpose::Open:
      return "Open which level? 1 to " + std::to_string(LevelCount + 1) + ", or a file's path";
    case PromptPurpose::Generate:
      return "Generate: the number of pieces and a seed, as in 8 1";
    case PromptPurpose::Name:
      return "Name of the level";
  }
  return "";
}

void DrawPromptFrame() {
  DrawPanel();
  const std::int64_t middle = ScreenLayout.ScreenHeight / 2;
  DrawCentredLine(FontId::Large, PromptQuestion(), middle - 60, White);
  DrawCentredLine(FontId::Large, Editor.typed + "_", middle, GoodColour);
  DrawCentredLine(FontId::Small, "Enter goes ahead, Escape goes back", middle + 60, White);
}

void DrawQuestionFrame() {
  DrawPanel();
  const std::int64_t middle = ScreenLayout.ScreenHeight / 2;
  std::string goAhead = "Save anyway";
  std::string holdBack = "Cancel";
  if (Editor.question == QuestionPurpose::Leave) {
    goAhead = "Leave";
    holdBack = "Stay";
  } else if (Editor.question == QuestionPurpose::OpenAnyway) {
    goAhead = "Open";
    holdBack = "Stay";
  } else if (Editor.question == QuestionPurpose::Restore) {
    goAhead = "Bring them back";
    holdBack = "Throw them away";
  }
  DrawCentredLine(FontId::Large, Editor.questionText, middle - 40, White);
  // The entries stand where the title's do; a click answers at once.
  if (TextButton(goAhead, middle + FirstMenuRow, GoAheadHover)) {
    AnswerQuestion(true);
  } else if (TextButton(holdBack, middle + SecondMenuRow, HoldBackHover)) {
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
  // A system request to end (SIGTERM, SIGHUP and the like) leaves without asking; unsaved edits
  // stay in the recovery file for the next start.
  while (!Editor.leaving && !EndRequested()) {
    SampleFrameInput();
    TakeFinishedSearch();
    HandleKeys();
    HandleMouse();
    if (Editor.leaving) {
      break;
    }
    KeepRecoveryUpToDate();
    LevelProgress = Editor.levelNumber;
    ShowLevel();
    SummariseStartIfNew();
    if (Memory.playRequested) {
      Play();
      continue;
    }
    DrawFrame();
  }
  StopSearchWorker();
}
