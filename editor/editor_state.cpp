// editor_state.cpp: the editor's actions on its level, history and messages.
#include "editor/editor_state.h"

#include <sstream>

#include "editor/board_pointing.h"
#include "editor/level_store.h"
#include "editor/save_check.h"
#include "model/level_files.h"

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

void EditPicture(bool (*edit)(Board&, Cell), std::optional<Cell> cell) {
  if (!cell) {
    return;
  }
  EditorLevel changed = Editor.level;
  if (edit(changed.picture, *cell)) {
    CommitEdit(changed);
  }
}

bool AddNodeOrToggleArm(std::int64_t x, std::int64_t y, EditorLevel& changed) {
  const std::optional<Cell> cell = CellUnderPointer(x, y);
  if (!cell) {
    return false;
  }
  if (changed.picture[*cell] == NoNode) {
    return AddNode(changed.picture, *cell);
  }
  const std::optional<int> arm = ArmTowardPointer(*cell, x, y);
  return arm && ToggleArm(changed.picture, *cell, *arm);
}

void Save(const EditorLevel& level, const LevelSource& source, std::int64_t effort) {
  std::string error;
  const std::string comment =
      "made with the level editor\nsearch effort: " + std::to_string(effort);
  if (!StoreLevel(Editor.levelNumber, source, comment, error)) {
    SayMessage("Not saved: " + error, MessageTone::Bad);
    return;
  }
  Editor.saved = level;
  if (Editor.levelNumber > LevelCount) {
    LevelCount = Editor.levelNumber;
  }
  SayMessage("Saved as " + LevelFilePath(Editor.levelNumber), MessageTone::Good);
}

// Parses "pieces seed": two whole numbers, pieces 2..40.
bool ParseGenerateRequest(const std::string& text, int& pieces, std::uint32_t& seed) {
  std::istringstream in(text);
  long long pieceCount = 0;
  long long seedValue = 0;
  std::string rest;
  if (!(in >> pieceCount >> seedValue) || (in >> rest) || pieceCount < 2 || pieceCount > 40 ||
      seedValue < 0 || seedValue > 0xFFFFFFFFLL) {
    return false;
  }
  pieces = static_cast<int>(pieceCount);
  seed = static_cast<std::uint32_t>(seedValue);
  return true;
}

void OpenTypedLevel() {
  const std::string& typed = Editor.typed;
  const bool digits = !typed.empty() && typed.size() <= 4 &&
                      typed.find_first_not_of("0123456789") == std::string::npos;
  const std::int64_t number = digits ? std::stoll(typed) : 0;
  if (number < 1 || number > LevelCount + 1) {
    SayMessage("Levels 1 to " + std::to_string(LevelCount + 1) + " can be opened",
               MessageTone::Bad);
    return;
  }
  if (HasUnsavedChanges()) {
    Editor.levelToOpen = number;
    Editor.question = QuestionPurpose::OpenAnyway;
    Editor.mode = EditorMode::Question;
    return;
  }
  OpenLevelInEditor(number);
}

void GenerateTyped() {
  int pieces = 0;
  std::uint32_t seed = 0;
  if (!ParseGenerateRequest(Editor.typed, pieces, seed)) {
    SayMessage("Type the number of pieces (2 to 40) and a seed, as in: 8 1", MessageTone::Bad);
    return;
  }
  EditorLevel changed = Editor.level;
  const std::string error = GenerateInto(changed, pieces, seed);
  if (!error.empty()) {
    SayMessage(error, MessageTone::Bad);
    return;
  }
  CommitEdit(changed);
  SayMessage("Generated " + std::to_string(pieces) + " pieces from seed " + std::to_string(seed),
             MessageTone::Good);
}

}  // namespace

bool HasUnsavedChanges() {
  return !(Editor.level == Editor.saved);
}

void SayMessage(std::string message, MessageTone tone) {
  Editor.message = std::move(message);
  Editor.tone = tone;
}

void OpenLevelInEditor(std::int64_t levelNumber) {
  const OpenedLevel opened = OpenLevel(levelNumber);
  Editor.levelNumber = levelNumber;
  Editor.level = opened.level.value_or(EditorLevel{});
  Editor.saved = Editor.level;
  Editor.undo.clear();
  Editor.redo.clear();
  if (!opened.error.empty()) {
    SayMessage(opened.error, MessageTone::Bad);
  } else if (opened.level) {
    SayMessage("Opened level " + std::to_string(levelNumber), MessageTone::Plain);
  } else {
    SayMessage("New level " + std::to_string(levelNumber), MessageTone::Plain);
  }
}

void CommitEdit(const EditorLevel& changed) {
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
  keep.push_back(Editor.level);
  Editor.level = take.back();
  take.pop_back();
  SayMessage("", MessageTone::Plain);
}

}  // namespace

void UndoEdit() {
  StepHistory(Editor.undo, Editor.redo, "Nothing to undo");
}

void RedoEdit() {
  StepHistory(Editor.redo, Editor.undo, "Nothing to redo");
}

void LeftClickBoard(std::int64_t x, std::int64_t y) {
  if (!CellUnderPointer(x, y)) {
    return;
  }
  if (ShowingStart()) {
    SayShowingStart();
    return;
  }
  EditorLevel changed = Editor.level;
  if (AddNodeOrToggleArm(x, y, changed)) {
    CommitEdit(changed);
  }
}

void RightClickBoard(std::int64_t x, std::int64_t y) {
  if (ShowingStart()) {
    SayShowingStart();
    return;
  }
  EditPicture(RemoveAt, CellUnderPointer(x, y));
}

void ShuffleAction() {
  EditorLevel changed = Editor.level;
  const std::string error = ShuffleLevel(changed);
  if (!error.empty()) {
    SayMessage(error, MessageTone::Bad);
    return;
  }
  CommitEdit(changed);
  SayMessage("Shuffled: S shuffles again, F goes back to the formed picture", MessageTone::Plain);
}

void BackToPictureAction() {
  if (!ShowingStart()) {
    return;
  }
  EditorLevel changed = Editor.level;
  changed.start.reset();
  CommitEdit(changed);
}

void SaveAction(bool confirmed) {
  const SaveVerdict verdict = JudgeSave(Editor.level);
  if (verdict.kind == SaveVerdictKind::Refused) {
    SayMessage(verdict.message, MessageTone::Bad);
    return;
  }
  if (verdict.kind == SaveVerdictKind::AskFirst && !confirmed) {
    SayMessage(verdict.message, MessageTone::Bad);
    Editor.question = QuestionPurpose::SaveAnyway;
    Editor.mode = EditorMode::Question;
    return;
  }
  Save(Editor.level, verdict.source, verdict.effort);
}

void LeaveAction() {
  if (!HasUnsavedChanges()) {
    Editor.leaving = true;
    return;
  }
  Editor.question = QuestionPurpose::Leave;
  Editor.mode = EditorMode::Question;
}

void StartPrompt(PromptPurpose purpose) {
  Editor.prompt = purpose;
  Editor.typed.clear();
  Editor.mode = EditorMode::Prompt;
}

void FinishPrompt() {
  Editor.mode = EditorMode::Editing;
  if (Editor.prompt == PromptPurpose::Open) {
    OpenTypedLevel();
  } else {
    GenerateTyped();
  }
}

void AnswerQuestion(bool goAhead) {
  Editor.mode = EditorMode::Editing;
  if (!goAhead) {
    SayMessage("", MessageTone::Plain);
    return;
  }
  switch (Editor.question) {
    case QuestionPurpose::Leave:
      Editor.leaving = true;
      break;
    case QuestionPurpose::SaveAnyway:
      SaveAction(true);
      break;
    case QuestionPurpose::OpenAnyway:
      OpenLevelInEditor(Editor.levelToOpen);
      break;
  }
}
