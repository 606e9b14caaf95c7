// editor_drawing.cpp: one editor frame's picture: the board with its marks and the safe area, the
// status, message and help lines, or a prompt or a question on a plain panel.
#include "editor/editor_drawing.h"

#include "editor/editor_layout.h"
#include "editor/editor_state.h"
#include "editor/level_making.h"
#include "editor/search_worker.h"
#include "frame_parts/asset_catalogue.h"
#include "frame_parts/input_sample.h"
#include "frame_parts/screen_layout.h"
#include "frame_parts/shadowed_text.h"
#include "model/board.h"
#include "model/level_files.h"
#include "model/links.h"
#include "platform/platform.h"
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

// The verdict on `judged`, the start on show or the picture proven as it stands.
std::string SummaryText(const Board& judged) {
  if (Editor.summarisedStart != judged) {
    return "not judged yet";
  }
  const StartSummary& summary = Editor.summary;
  const bool measured = summary.difficultyEnd == SearchEnd::Finished;
  const std::string difficulty =
      (measured ? ", difficulty " : ", difficulty over ") + std::to_string(summary.effort);
  switch (summary.uniqueness) {
    case Uniqueness::Unique:
      return "unique solution" + difficulty +
             (summary.verdict.empty() ? std::string() : ", " + summary.verdict);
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
    line += "shuffled start: " + SummaryText(*Editor.level.start);
  } else {
    const std::int64_t pieces = PieceCount();
    line += "formed picture: ";
    if (pieces > 0 && CompleteCount == pieces) {
      line += "every piece is complete";
    } else {
      line += std::to_string(CompleteCount) + " of " + std::to_string(pieces) + " pieces complete";
    }
    if (Editor.summarisedStart == Editor.level.picture) {
      line += "; as it stands: " + SummaryText(Editor.level.picture);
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
  DrawSpriteBlended(SpriteId::HoverRing, centre.x - 58, centre.y - 58, alpha);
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
  const EditorTextPlaces places = PlaceEditorText(FrameInput.MouseY);
  DrawFittingLine(StatusLine(), places.status, White);
  if (!Editor.message.empty()) {
    DrawFittingLine(Editor.message, places.message, ToneColour());
  }
  if (Busy()) {
    DrawWorkingLine(places.working);
  }
  const char* help[EditorHelpLines] = {
      "Left click: add a node, an arm toward the pointer, or both arms of a link at its middle   "
      "Right click: remove",
      "S shuffle   F formed picture   V prove as it stands   G generate   P play   N name   "
      "M next mark",
      "Ctrl+S save   Ctrl+O open   Ctrl+Z undo   Ctrl+Y redo   Escape stop or leave"};
  for (int line = 0; line < EditorHelpLines; ++line) {
    DrawCentredLine(FontId::Small, help[line], places.help[line], White);
  }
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
      return "Generate: the number of pieces (2 to " + std::to_string(LargestPieceCount()) +
             ") and a seed, as in 8 1";
    case PromptPurpose::Name:
      return "Name of the level, now \"" + Editor.level.name + "\" (Enter alone keeps it)";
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
  if (TextButton(goAhead, middle + 50, GoAheadHover)) {
    AnswerQuestion(true);
  } else if (TextButton(holdBack, middle + 110, HoldBackHover)) {
    AnswerQuestion(false);
  }
}

}  // namespace

void DrawEditorFrame() {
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
