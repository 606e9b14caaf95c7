// level_store.h: the editor's levels in the game folder: "levels/puzzle_N" for the game and, beside
// it, "levels/puzzle_N.txt", the readable source (the form of the shipped level sources); and
// levels in either form from any other path.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "editor/editor_level.h"
#include "platform/system/outcome.h"

std::string LevelSourcePath(std::int64_t level);

struct OpenedLevel {
  std::optional<EditorLevel> level;  // none when neither file exists: a new level
  // The file gave only a start: the level's picture is the start until a search finds an
  // arrangement that forms it.
  bool pictureUnknown = false;
  std::string note;  // what the author should know about how it was read
};
// Reads level `level` from its source, else from its level file. A source whose start is not the
// level file's (a save cut short between its two files) gives way to the level file, which is what
// the game plays, and the note says so. Not done when a file exists but cannot be read.
Outcome<OpenedLevel> OpenLevel(std::int64_t level);
// Reads a level source or a level file from any path, judged by its contents. Not done when the
// path holds neither.
Outcome<OpenedLevel> OpenLevelAt(const std::string& path);

// A level file in place, which the game now plays, and what became of its source.
struct StoredLevel {
  Outcome<> source;  // not done: the level file was written, but not its source
};
// Writes the level file and its source as a pair: both are written in full under temporary names
// before either replaces its old file, the level file first. Not done when the level file is not
// in place: a full disk or a write error leaves both old files. Only a failure or a crash between
// the two renames leaves a new level file beside an old source, which OpenLevel then sets aside.
Outcome<StoredLevel> StoreLevel(std::int64_t level, const LevelSource& source,
                                const std::string& comment);
