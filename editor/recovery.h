// recovery.h: the author's unsaved edits, kept in the game folder as they are made, so that a
// crash, a logout (SIGTERM, SIGHUP) or a lost display connection loses nothing: the next start
// offers them back.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "editor/editor_level.h"
#include "platform/system/outcome.h"

// In the game folder, which is the player's own folder when the editor is installed.
inline constexpr const char* RecoveryPath = "editor-recovery.txt";

struct UnsavedEdits {
  std::int64_t levelNumber = 1;  // the level they belong to
  std::string openedFile;        // the file they were opened from, when not a level of the folder
  EditorLevel level;
  bool operator==(const UnsavedEdits&) const = default;
};

// Replaces the recovery file with `edits`, atomically, or says why it cannot.
Outcome<> KeepUnsavedEdits(const UnsavedEdits& edits);
// The edits in the recovery file; none without one, or when it cannot be read.
std::optional<UnsavedEdits> ReadUnsavedEdits();
// Removes the recovery file, once the edits are saved or deliberately left.
void ForgetUnsavedEdits();
