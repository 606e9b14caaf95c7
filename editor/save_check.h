// save_check.h: whether a level may be saved, judged by the solver and the level checks that every
// shipped level passes.
#pragma once

#include <string>

#include "editor/editor_level.h"
#include "level_library/search_control.h"

enum class SaveVerdictKind { Refused, AskFirst, Ready };

struct SaveVerdict {
  SaveVerdictKind kind = SaveVerdictKind::Refused;
  std::string message;  // why it is refused, or what to ask
  LevelSource source;   // what would be written: the start and a formed arrangement of it
  // Not Finished when the search was stopped before it could tell; the verdict is then Refused.
  SearchEnd searchEnd = SearchEnd::Finished;
};

// Refuses a level without pieces, one that no arrangement forms, and one formed at its start; asks
// first when more than one arrangement forms it, and when a display from 1280 x 720 up cuts one of
// its nodes (naming the smallest such display).
// The search runs under `control` when one is given.
SaveVerdict JudgeSave(const EditorLevel& level, SearchControl* control = nullptr);
