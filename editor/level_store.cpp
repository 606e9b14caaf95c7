// level_store.cpp: reading a level in either form and writing both forms.
#include "editor/level_store.h"

#include "editor/atomic_file.h"
#include "model/level_files.h"
#include "platform/common/regular_file.h"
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

// Level files and sources are a few kilobytes; a file far larger is no level.
constexpr std::uint64_t LevelFileSizeLimit = 1 << 20;

// A level file read whole. Only a regular file is read, so that a FIFO or a device in the levels
// folder cannot hold the editor: like a missing file, it gives no file at all.
struct LevelFileRead {
  bool present = false;
  std::optional<std::vector<std::uint8_t>> bytes;  // empty when present but unreadable
};

LevelFileRead ReadLevelFile(const std::string& path) {
  RegularFile file = OpenRegularFile(path);
  if (!file.IsOpen()) {
    const FileOpenProblem problem = file.Problem();
    return {problem == FileOpenProblem::Unreadable, std::nullopt};
  }
  if (file.Size() > LevelFileSizeLimit) {
    return {true, std::nullopt};
  }
  return {true, file.Read(file.Size())};
}

}  // namespace

OpenedLevel OpenLevel(std::int64_t level) {
  OpenedLevel opened;
  const std::string sourcePath = LevelSourcePath(level);
  if (const LevelFileRead source = ReadLevelFile(sourcePath); source.present) {
    const ParseResult parsed =
        source.bytes ? ParseLevelText(std::string(source.bytes->begin(), source.bytes->end()))
                     : ParseResult{std::nullopt, "cannot read " + sourcePath};
    if (!parsed.level) {
      opened.error = sourcePath + ": " + parsed.error;
      return opened;
    }
    opened.level = FromSource(*parsed.level);
    return opened;
  }
  const std::string filePath = LevelFilePath(level);
  const LevelFileRead file = ReadLevelFile(filePath);
  if (!file.present) {
    return opened;
  }
  const auto& bytes = file.bytes;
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
