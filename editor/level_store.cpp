// level_store.cpp: reading a level in either form and writing both forms.
#include "editor/level_store.h"

#include <filesystem>

#include "editor/atomic_file.h"
#include "model/level_files.h"
#include "tools/levels/level_file.h"
#include "tools/levels/level_text.h"
#include "tools/levels/solver.h"

std::string LevelSourcePath(std::int64_t level) {
  return LevelFilePath(level) + ".txt";
}

namespace {

EditorLevel FromSource(const LevelSource& source) {
  EditorLevel level;
  level.name = source.name;
  level.picture = source.solved == Board{} ? source.start : source.solved;
  if (source.solved == Board{}) {
    const SolveResult solved = SolveLevel(source.start, 1);
    if (!solved.found.empty()) {
      level.picture = solved.found.front();
    }
  }
  if (level.picture != source.start) {
    level.start = source.start;
  }
  return level;
}

}  // namespace

OpenedLevel OpenLevel(std::int64_t level) {
  OpenedLevel opened;
  const std::string sourcePath = LevelSourcePath(level);
  if (std::filesystem::exists(sourcePath)) {
    const ParseResult parsed = LoadLevelSource(sourcePath);
    if (!parsed.level) {
      opened.error = sourcePath + ": " + parsed.error;
      return opened;
    }
    opened.level = FromSource(*parsed.level);
    return opened;
  }
  const std::string filePath = LevelFilePath(level);
  if (!std::filesystem::exists(filePath)) {
    return opened;
  }
  const auto bytes = ReadBytes(filePath);
  const DecodeResult decoded = bytes ? DecodeLevelFile(*bytes) : DecodeResult{};
  if (!decoded.board) {
    opened.error = filePath + ": " + (bytes ? decoded.error : std::string("cannot be read"));
    return opened;
  }
  LevelSource source;
  source.name = "Level " + std::to_string(level);
  source.start = *decoded.board;
  opened.level = FromSource(source);
  return opened;
}

bool StoreLevel(std::int64_t level, const LevelSource& source, const std::string& comment,
                std::string& error) {
  const std::vector<std::uint8_t> bytes = EncodeLevelFile(source.start);
  return WriteFileAtomically(LevelSourcePath(level), FormatLevelText(source, comment), error) &&
         WriteFileAtomically(LevelFilePath(level), std::string(bytes.begin(), bytes.end()), error);
}
