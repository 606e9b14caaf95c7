// editor_state.h: the editor's state for one run, and the actions that keys and clicks start.
//
// Lifetime: whole run. The level, its saved copy and the undo history change only through the
// actions below; the screen (editor_screen.cpp) draws from this state and calls the actions.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "editor/editor_level.h"
#include "editor/shuffling.h"

enum class EditorMode { Editing, Prompt, Question };
enum class PromptPurpose { Open, Generate };
enum class QuestionPurpose { Leave, SaveAnyway, OpenAnyway };
enum class MessageTone { Plain, Good, Bad };

struct EditorStateValues {
  std::int64_t levelNumber = 1;
  EditorLevel level;
  EditorLevel saved;  // as last opened or saved: unsaved changes are the difference
  std::vector<EditorLevel> undo;
  std::vector<EditorLevel> redo;

  EditorMode mode = EditorMode::Editing;
  PromptPurpose prompt = PromptPurpose::Open;
  std::string typed;
  QuestionPurpose question = QuestionPurpose::Leave;
  std::int64_t levelToOpen = 0;

  std::string message;
  MessageTone tone = MessageTone::Plain;
  bool leaving = false;

  // What the solver says about the current start, kept until the start changes.
  std::optional<Board> summarisedStart;
  StartSummary summary;
};
extern EditorStateValues Editor;

bool HasUnsavedChanges();
void SayMessage(std::string message, MessageTone tone);

// Starts on level `levelNumber`: opens it from the game folder, or a new empty level.
void OpenLevelInEditor(std::int64_t levelNumber);
// Replaces the level by `changed` as one undoable edit; nothing when it is the same.
void CommitEdit(const EditorLevel& changed);
void UndoEdit();
void RedoEdit();

// The mouse on the picture: a left click adds a node or toggles an arm, a right click removes.
void LeftClickBoard(std::int64_t x, std::int64_t y);
void RightClickBoard(std::int64_t x, std::int64_t y);

void ShuffleAction();
void BackToPictureAction();
// Ctrl+S; `confirmed` saves a level whose solution is not unique without asking again.
void SaveAction(bool confirmed);
void LeaveAction();
void StartPrompt(PromptPurpose purpose);
// Enter in a prompt: opens the typed level number, or generates from "pieces seed".
void FinishPrompt();
// The answer to the open question: true for the entry that goes ahead.
void AnswerQuestion(bool goAhead);
