// editor_state.cpp: the editor's actions on its level, history, prompts and questions.
#include "editor/editor_state.h"

#include <cstdlib>
#include <filesystem>

#include "editor/author_words.h"
#include "editor/board_pointing.h"
#include "editor/editor_searches.h"
#include "editor/level_making.h"
#include "editor/level_store.h"
#include "editor/search_worker.h"
#include "model/carrying.h"
#include "model/level_files.h"

// Holds the one editor state that the rest of the editor shares, and carries out the actions that
// change it. An edit copies Editor.level, changes the copy and hands it to CommitEdit, which puts
// the old level on the undo stack; opening a level replaces the level and its history instead.
// Prompts and questions take two steps: a purpose and a mode are stored, and a later key brings
// control to FinishPrompt or AnswerQuestion, which switch on that purpose. There is a single
// message slot, and CommitEdit and AnswerQuestion clear it, so an action says its own message
// after calling them.
EditorStateValues Editor;

namespace {

// Editing works on the formed picture; while a shuffled start is shown the board is not edited.
bool ShowingStart() {
  return Editor.level.start.has_value();
}

void SayShowingStart() {
  SayMessage("This is the shuffled start: F goes back to the formed picture to edit it",
             MessageTone::Plain);
}

void EditPicture(bool (*edit)(Board&, GridCell), std::optional<GridCell> cell) {
  if (!cell) {
    return;
  }
  EditorLevel changed = Editor.level;
  // The edit runs on the copy, so one that changes nothing leaves no step in the history.
  if (edit(changed.picture, *cell)) {
    CommitEdit(changed);
  }
}

// Changes only `changed`; true tells the caller to commit it. On an empty position the first click
// adds just a free node, and a later click on that node toggles the arm toward the pointer, which
// places the piece.
bool AddNodeOrToggleArm(std::int64_t x, std::int64_t y, EditorLevel& changed) {
  const std::optional<GridCell> cell = GridPositionUnderMouse(x, y);
  if (!cell) {
    return false;
  }
  if (changed.picture[*cell] == NoNode) {
    return AddNode(changed.picture, *cell);
  }
  const std::optional<int> arm = ArmTowardPointer(*cell, x, y);
  return arm && ToggleArm(changed.picture, *cell, *arm);
}

void AskQuestion(QuestionPurpose purpose, std::string text) {
  Editor.question = purpose;
  Editor.questionText = std::move(text);
  Editor.mode = EditorMode::Question;
}

// A fresh level in place of the one being edited: no history, nothing unsaved, nothing judged.
void TakeOpenedLevel(const EditorLevel& level) {
  Editor.level = level;
  // With both copies equal, HasUnsavedChanges is false right after opening. The callers set the
  // level number and opened file themselves.
  Editor.saved = level;
  Editor.undo.clear();
  Editor.redo.clear();
  // Goes together with clearing the summary: if the old start stayed here and the new level had
  // the same one, SummariseStartIfNew would take it as judged and the summary would stay empty.
  Editor.summarisedStart.reset();
  Editor.summary = {};
  Editor.steppedMark.reset();
}

// Says how the level was opened, and looks for its formed picture when it came without one.
void ReportOpened(const OpenedLevel& opened, const std::string& what) {
  if (!opened.note.empty()) {
    SayMessage(opened.note, MessageTone::Bad);
  } else {
    SayMessage((opened.level ? "Opened " : "New ") + what, MessageTone::Plain);
  }
  // Comes last because the search reads the level already in Editor, and a start refused at once
  // replaces the message above.
  if (opened.pictureUnknown) {
    FindPictureOfOpenedLevel();
  }
}

// At most four digits, so std::stoll cannot overflow. "12345" or "-3" counts as a path; "0" counts
// as a number and fails the range check in OpenTyped.
bool IsTypedLevelNumber(const std::string& typed) {
  return !typed.empty() && typed.size() <= 4 &&
         typed.find_first_not_of("0123456789") == std::string::npos;
}

// Opens the typed level number, or the typed path of a level file, asking first when the level
// being edited has unsaved changes.
void OpenTyped() {
  const std::string& typed = Editor.typed;
  // AnswerQuestion opens the file whenever this path is set, so a path left from an earlier prompt
  // would win over a number typed now.
  Editor.fileToOpen.clear();
  Editor.levelToOpen = 0;
  std::string what;
  if (IsTypedLevelNumber(typed)) {
    const std::int64_t number = std::stoll(typed);
    // One past the count is the new level: with 12 levels, 13 is accepted and 14 refused.
    if (number < 1 || number > LevelCount + 1) {
      SayMessage(
          "Levels 1 to " + std::to_string(LevelCount + 1) + " can be opened, or a file by its path",
          MessageTone::Bad);
      return;
    }
    Editor.levelToOpen = number;
    what = "level " + std::to_string(number);
  } else {
    // A path as typed, "~/" meaning the home folder, relative ones from where the editor works.
    std::string path = typed;
    const char* home = std::getenv("HOME");
    // A prefix test; substr(1) keeps the slash, so "~/a.txt" with HOME "/home/u" becomes
    // "/home/u/a.txt".
    if (path.rfind("~/", 0) == 0 && home != nullptr) {
      path = std::string(home) + path.substr(1);
    }
    std::error_code error;
    Editor.fileToOpen = std::filesystem::absolute(path, error).lexically_normal().string();
    what = path;
  }
  if (HasUnsavedChanges()) {
    AskQuestion(QuestionPurpose::OpenAnyway, "Open " + what + " without saving this one?");
    return;
  }
  // Nothing to lose, so this takes the same route as a yes. The question must be set first, since
  // AnswerQuestion switches on it.
  Editor.question = QuestionPurpose::OpenAnyway;
  AnswerQuestion(true);
}

}  // namespace

// Compares whole levels, so a new name or shuffle counts as a change, and undoing back to the
// saved state counts as none.
bool HasUnsavedChanges() {
  return !(Editor.level == Editor.saved);
}

void SayMessage(std::string message, MessageTone tone) {
  Editor.message = std::move(message);
  Editor.tone = tone;
}

void OpenLevelInEditor(std::int64_t levelNumber) {
  const Outcome<OpenedLevel> opened = OpenLevel(levelNumber);
  Editor.levelNumber = levelNumber;
  Editor.openedFile.clear();
  // A level that cannot be read leaves an empty one in its place, under its number.
  if (!opened) {
    TakeOpenedLevel(EditorLevel{});
    SayMessage(opened.reason(), MessageTone::Bad);
    return;
  }
  TakeOpenedLevel(opened->level.value_or(EditorLevel{}));
  ReportOpened(*opened, "level " + std::to_string(levelNumber));
}

// Unlike OpenLevelInEditor, a failure here keeps the level being edited. The file takes the number
// after the last level, so saving adds a level and replaces none.
void OpenFileInEditor(const std::string& path) {
  const Outcome<OpenedLevel> opened = OpenLevelAt(path);
  if (!opened) {
    SayMessage(opened.reason(), MessageTone::Bad);
    return;
  }
  Editor.levelNumber = LevelCount + 1;
  Editor.openedFile = path;
  TakeOpenedLevel(*opened->level);
  ReportOpened(*opened, path + ": Ctrl+S adds it as level " + std::to_string(Editor.levelNumber));
}

void OfferUnsavedEdits() {
  std::optional<UnsavedEdits> edits = ReadUnsavedEdits();
  if (!edits) {
    return;
  }
  // Built before the move below, which takes the edits away.
  const std::string whose =
      edits->openedFile.empty() ? "level " + std::to_string(edits->levelNumber) : edits->openedFile;
  Editor.offeredEdits = std::move(edits);
  AskQuestion(QuestionPurpose::Restore,
              "Bring back the unsaved edits of " + whose + " from the last run?");
}

void CommitEdit(const EditorLevel& changed) {
  // An unchanged level leaves the redo stack and the message alone.
  if (changed == Editor.level) {
    return;
  }
  Editor.undo.push_back(Editor.level);
  Editor.redo.clear();
  Editor.level = changed;
  SayMessage("", MessageTone::Plain);
}

namespace {

// Moves one step through the history: the level now goes onto `keep`, the last of `take` becomes
// the level. Undo and redo are the same step with the two stacks swapped.
void StepHistory(std::vector<EditorLevel>& take, std::vector<EditorLevel>& keep,
                 const char* nothingLeft) {
  if (take.empty()) {
    SayMessage(nothingLeft, MessageTone::Plain);
    return;
  }
  // With undo [A] and level B, an undo gives level A, undo [] and redo [B]. Editor.saved is not
  // touched, so undoing past a save makes the level unsaved again.
  keep.push_back(Editor.level);
  Editor.level = take.back();
  take.pop_back();
  SayMessage("", MessageTone::Plain);
}

// The recovered edits become the level, unsaved, on top of what their level holds on disk.
void RestoreOfferedEdits() {
  const UnsavedEdits edits = *Editor.offeredEdits;
  Editor.offeredEdits.reset();
  // Edits of a file, or of a number now beyond the count, go to the new level: with 10 levels,
  // edits of level 15 come back as level 11.
  if (edits.levelNumber <= LevelCount + 1 && edits.openedFile.empty()) {
    OpenLevelInEditor(edits.levelNumber);
  } else {
    OpenLevelInEditor(LevelCount + 1);
    // Set after opening, which clears it.
    Editor.openedFile = edits.openedFile;
  }
  // Committed on top of the opened level, so undo leads back to what is on disk.
  CommitEdit(edits.level);
  SayMessage("Brought back the unsaved edits: Ctrl+S saves them", MessageTone::Good);
}

}  // namespace

void UndoEdit() {
  StepHistory(Editor.undo, Editor.redo, "Nothing to undo");
}

void RedoEdit() {
  StepHistory(Editor.redo, Editor.undo, "Nothing to redo");
}

void LeftClickBoard(std::int64_t x, std::int64_t y) {
  const std::optional<LatticeEdge> edge = EdgeUnderPointer(Editor.level.picture, x, y);
  // A click off both the lattice and the links is ignored before the shuffled start is mentioned.
  if (!GridPositionUnderMouse(x, y) && !edge) {
    return;
  }
  if (ShowingStart()) {
    SayShowingStart();
    return;
  }
  EditorLevel changed = Editor.level;
  const bool edited =
      edge ? ToggleLink(changed.picture, edge->cell, edge->bit) : AddNodeOrToggleArm(x, y, changed);
  if (edited) {
    CommitEdit(changed);
  }
}

void RightClickBoard(std::int64_t x, std::int64_t y) {
  if (ShowingStart()) {
    SayShowingStart();
    return;
  }
  EditPicture(RemoveAt, GridPositionUnderMouse(x, y));
}

void ShuffleAction() {
  EditorLevel changed = Editor.level;
  if (const Outcome<> shuffled = ShuffleLevel(changed); !shuffled) {
    SayMessage(shuffled.reason(), MessageTone::Bad);
    return;
  }
  // The new start is not judged here; SummariseStartIfNew picks it up from the frame loop.
  CommitEdit(changed);
  SayMessage("Shuffled: S shuffles again, F goes back to the formed picture", MessageTone::Plain);
}

void BackToPictureAction() {
  if (!ShowingStart()) {
    return;
  }
  EditorLevel changed = Editor.level;
  // The start goes as an ordinary edit, so undo brings it back.
  changed.start.reset();
  CommitEdit(changed);
}

void EscapeAction() {
  // One Escape either stops a search or leaves, not both.
  if (CancelSearch()) {
    SayMessage("Stopped: " + SearchActivity(), MessageTone::Plain);
    return;
  }
  LeaveAction();
}

void LeaveAction() {
  if (!HasUnsavedChanges()) {
    Editor.leaving = true;
    return;
  }
  AskQuestion(QuestionPurpose::Leave, "Leave without saving?");
}

void StepMarkAction() {
  const std::vector<GridCell>& marks = Editor.summary.differing;
  if (marks.empty()) {
    SayMessage("No marks: M steps through them when more than one arrangement forms the level",
               MessageTone::Plain);
    return;
  }
  // Wraps round: with 3 marks the index runs 0, 1, 2, 0. The empty case has returned above, so the
  // remainder never divides by zero.
  const std::size_t next = Editor.steppedMark ? (*Editor.steppedMark + 1) % marks.size() : 0;
  Editor.steppedMark = next;
  const GridCell cell = marks[next];
  SayMessage("Mark " + std::to_string(next + 1) + " of " + std::to_string(marks.size()) + " at " +
                 PositionText(cell) + ": " + PieceInWords(Editor.summary.first[cell]) + " here, " +
                 PieceInWords(Editor.summary.second[cell]) + " in another arrangement" +
                 UnseenMarksText({cell}),
             MessageTone::Plain);
}

void StartPrompt(PromptPurpose purpose) {
  Editor.prompt = purpose;
  // Each prompt starts empty; an empty name keeps the level's name.
  Editor.typed.clear();
  Editor.mode = EditorMode::Prompt;
}

void FinishPrompt() {
  // Set before the switch, because OpenTyped may ask a question and change the mode again.
  Editor.mode = EditorMode::Editing;
  switch (Editor.prompt) {
    case PromptPurpose::Open:
      OpenTyped();
      break;
    case PromptPurpose::Generate:
      GenerateTyped();
      break;
    case PromptPurpose::Name: {
      if (Editor.typed.empty()) {
        SayMessage("The name stays \"" + Editor.level.name + "\"", MessageTone::Plain);
        break;
      }
      EditorLevel changed = Editor.level;
      changed.name = Editor.typed;
      CommitEdit(changed);
      SayMessage("Named \"" + changed.name + "\"", MessageTone::Plain);
      break;
    }
  }
}

void AnswerQuestion(bool goAhead) {
  // Mode and message are reset first, so that what the answer starts can set its own.
  Editor.mode = EditorMode::Editing;
  SayMessage("", MessageTone::Plain);
  if (!goAhead) {
    if (Editor.question == QuestionPurpose::Restore) {
      Editor.offeredEdits.reset();
      // Without this the declined edits would be offered again at the next start.
      ForgetUnsavedEdits();
    }
    return;
  }
  switch (Editor.question) {
    case QuestionPurpose::Leave:
      // Leaving without saving is the author's choice: the recovery file goes too.
      ForgetUnsavedEdits();
      Editor.keptEdits.reset();
      Editor.leaving = true;
      break;
    case QuestionPurpose::SaveAnyway:
      // Judges the level afresh; the confirmation skips only the question, and a refusal still
      // stops the save.
      SaveAction(true);
      break;
    case QuestionPurpose::OpenAnyway:
      if (Editor.fileToOpen.empty()) {
        OpenLevelInEditor(Editor.levelToOpen);
      } else {
        OpenFileInEditor(Editor.fileToOpen);
      }
      break;
    case QuestionPurpose::Restore:
      RestoreOfferedEdits();
      break;
  }
}

void KeepRecoveryUpToDate() {
  if (!HasUnsavedChanges()) {
    // Only edits kept during this run are forgotten, so the recovery file survives while the
    // Restore question waits over an unchanged level.
    if (Editor.keptEdits) {
      ForgetUnsavedEdits();
      Editor.keptEdits.reset();
    }
    return;
  }
  const UnsavedEdits edits{Editor.levelNumber, Editor.openedFile, Editor.level};
  // Called every frame; this comparison limits writing to frames where the edits changed.
  if (Editor.keptEdits == edits) {
    return;
  }
  if (const Outcome<> kept = KeepUnsavedEdits(edits); !kept) {
    SayMessage("Unsaved edits cannot be kept for a crash: " + kept.reason(), MessageTone::Bad);
  }
  // Not tried again every frame: the next edit tries again.
  Editor.keptEdits = edits;
}

bool Busy() {
  return SearchRunning();
}

void SayBusy() {
  SayMessage(SearchActivity() + " is still running: Escape stops it", MessageTone::Plain);
}
