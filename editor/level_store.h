// level_store.h: the editor's levels in the game folder: "levels/puzzle_N" for the game and, beside
// it, "levels/puzzle_N.txt", the readable source (the form of the shipped level sources).
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "editor/editor_level.h"

std::string LevelSourcePath(std::int64_t level);

struct OpenedLevel {
  std::optional<EditorLevel> level;  // none when neither file exists: a new level
  std::string error;                 // set when a file exists but cannot be read
};
// Reads level `level` from its source when there is one, else from its level file, whose formed
// picture is then the solver's first arrangement (or the start itself when none forms it).
OpenedLevel OpenLevel(std::int64_t level);

// Writes the source and then the level file, each atomically. False with `error` on failure.
bool StoreLevel(std::int64_t level, const LevelSource& source, const std::string& comment,
                std::string& error);
