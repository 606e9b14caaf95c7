// editor_state.h: the editor's state for one run, and the actions that keys and clicks start.
//
// Lifetime: whole run. The level, its saved copy and the undo history change only through the
// actions below, on the frame loop's thread (a search's outcome too); the screen
// (editor_screen.cpp) draws from this state and calls the actions; those that need a search are
// in editor_searches.h.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "editor/editor_level.h"
#include "editor/recovery.h"
#include "editor/start_summary.h"

enum class EditorMode { Editing, Prompt, Question };
enum class PromptPurpose { Open, Generate, Name };
enum class QuestionPurpose { Leave, SaveAnyway, OpenAnyway, Restore };
enum class MessageTone { Plain, Good, Bad };

struct EditorStateValues {
  std::int64_t levelNumber = 1;
  // The file the level was opened from when it is not one of the game folder's levels; saving
  // adds it to the folder as level `levelNumber`, the next one.
  std::string openedFile;
  EditorLevel level;
  EditorLevel saved;  // as last opened or saved: unsaved changes are the difference
  std::vector<EditorLevel> undo;
  std::vector<EditorLevel> redo;

  EditorMode mode = EditorMode::Editing;
  PromptPurpose prompt = PromptPurpose::Open;
  std::string typed;
  QuestionPurpose question = QuestionPurpose::Leave;
  std::string questionText;
  // What "Open" goes on to open after its question: a level number, or a file when not empty.
  std::int64_t levelToOpen = 0;
  std::string fileToOpen;
  std::optional<UnsavedEdits> offeredEdits;  // what "Restore" would bring back

  std::string message;
  MessageTone tone = MessageTone::Plain;
  bool leaving = false;

  // What the solver says about the current start, kept until the start changes.
  std::optional<Board> summarisedStart;
  StartSummary summary;
  // The mark the author stepped to among summary.differing (M), none before the first step.
  std::optional<std::size_t> steppedMark;

  // The edits last written to the recovery file; none when it holds nothing of this run.
  std::optional<UnsavedEdits> keptEdits;
};
extern EditorStateValues Editor;

bool HasUnsavedChanges();
void SayMessage(std::string message, MessageTone tone);

// Starts on level `levelNumber`: opens it from the game folder, or a new empty level.
void OpenLevelInEditor(std::int64_t levelNumber);
// Opens a level source or level file from any path, as the folder's next level.
void OpenFileInEditor(const std::string& path);
// At start-up: asks whether to bring back unsaved edits left in the recovery file.
void OfferUnsavedEdits();
// Replaces the level by `changed` as one undoable edit; nothing when it is the same.
void CommitEdit(const EditorLevel& changed);
void UndoEdit();
void RedoEdit();

// The mouse on the picture: a left click adds a node or toggles an arm, a right click removes.
void LeftClickBoard(std::int64_t x, std::int64_t y);
void RightClickBoard(std::int64_t x, std::int64_t y);

void ShuffleAction();
void BackToPictureAction();
// Escape while editing: stops a running search, or else leaves.
void EscapeAction();
void LeaveAction();
// M: steps to the next node where two arrangements of the start differ.
void StepMarkAction();
void StartPrompt(PromptPurpose purpose);
// Enter in a prompt: opens the typed level number or path, generates from "pieces seed", or
// names the level.
void FinishPrompt();
// The answer to the open question: true for the entry that goes ahead.
void AnswerQuestion(bool goAhead);

// Once per frame: writes unsaved edits to the recovery file when they changed, and removes it
// once nothing is unsaved.
void KeepRecoveryUpToDate();
// Whether a search is running; keys and clicks other than Escape then only say so.
bool Busy();
void SayBusy();
