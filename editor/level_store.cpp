// level_store.cpp: reading a level in either form and writing both forms.
#include "editor/level_store.h"

#include <filesystem>
#include <system_error>

#include "editor/atomic_file.h"
#include "model/level_files.h"
#include "tools/levels/level_file.h"
#include "tools/levels/level_text.h"

std::string LevelSourcePath(std::int64_t level) {
  return LevelFilePath(level) + ".txt";
}

namespace {

OpenedLevel Failed(std::string error) {
  OpenedLevel opened;
  opened.error = std::move(error);
  return opened;
}

bool Exists(const std::string& path) {
  std::error_code error;
  return std::filesystem::exists(path, error);
}

OpenedLevel FromSource(const LevelSource& source) {
  OpenedLevel opened;
  EditorLevel level;
  level.name = source.name.empty() ? std::string("Untitled") : source.name;
  if (source.solved == Board{}) {
    level.picture = source.start;
    opened.pictureUnknown = true;
  } else {
    level.picture = source.solved;
  }
  if (opened.pictureUnknown || level.picture != source.start) {
    level.start = source.start;
  }
  opened.level = level;
  return opened;
}

struct DecodedFile {
  std::optional<Board> board;
  std::string error;
};

DecodedFile ReadLevelFile(const std::string& path) {
  const auto bytes = ReadBytes(path);
  if (!bytes) {
    return {std::nullopt, path + " cannot be read"};
  }
  DecodeResult decoded = DecodeLevelFile(*bytes);
  return {decoded.board, decoded.board ? std::string() : path + ": " + decoded.error};
}

OpenedLevel FromBoard(const Board& start, std::string name) {
  return FromSource(LevelSource{std::move(name), Board{}, start});
}

}  // namespace

OpenedLevel OpenLevel(std::int64_t level) {
  const std::string sourcePath = LevelSourcePath(level);
  const std::string filePath = LevelFilePath(level);
  const bool haveSource = Exists(sourcePath);
  const bool haveFile = Exists(filePath);
  const std::string name = "Level " + std::to_string(level);
  if (!haveSource && !haveFile) {
    return {};
  }
  const ParseResult parsed = haveSource ? LoadLevelSource(sourcePath) : ParseResult{};
  const DecodedFile file = haveFile ? ReadLevelFile(filePath) : DecodedFile{};
  if (!haveFile) {
    if (!parsed.level) {
      return Failed(parsed.error);
    }
    return FromSource(*parsed.level);
  }
  if (!file.board) {
    return Failed(file.error);
  }
  if (parsed.level && parsed.level->start == *file.board) {
    return FromSource(*parsed.level);
  }
  OpenedLevel opened = FromBoard(*file.board, parsed.level ? parsed.level->name : name);
  if (haveSource) {
    opened.note = parsed.level ? sourcePath + " does not match " + filePath +
                                     ": opened the level file, which the game plays"
                               : sourcePath + " cannot be used (" + parsed.error +
                                     "): opened the level file, which the game plays";
  }
  return opened;
}

OpenedLevel OpenLevelAt(const std::string& path) {
  // Only a regular file: reading a pipe or a device could wait for ever.
  std::error_code error;
  if (!std::filesystem::is_regular_file(path, error)) {
    return Failed(Exists(path) ? path + " is not a level source or level file"
                               : path + " does not exist");
  }
  const ParseResult parsed = LoadLevelSource(path);
  if (parsed.level) {
    return FromSource(*parsed.level);
  }
  const DecodedFile file = ReadLevelFile(path);
  if (file.board) {
    return FromBoard(*file.board, std::filesystem::path(path).stem().string());
  }
  // Name the failure of the form the file most likely meant to be.
  const bool looksLikeSource = std::filesystem::path(path).extension() == ".txt";
  return Failed(looksLikeSource ? parsed.error
                                : path + " is neither a level source nor a level file");
}

StoreResult StoreLevel(std::int64_t level, const LevelSource& source, const std::string& comment) {
  StoreResult result;
  const std::vector<std::uint8_t> bytes = EncodeLevelFile(source.start);
  const std::optional<PreparedFile> levelFile =
      PrepareFile(LevelFilePath(level), std::string(bytes.begin(), bytes.end()), result.error);
  if (!levelFile) {
    return result;
  }
  const std::optional<PreparedFile> sourceFile =
      PrepareFile(LevelSourcePath(level), FormatLevelText(source, comment), result.error);
  if (!sourceFile) {
    Discard(*levelFile);
    return result;
  }
  if (!PutInPlace(*levelFile, result.error)) {
    Discard(*sourceFile);
    return result;
  }
  result.levelFileWritten = true;
  result.sourceWritten = PutInPlace(*sourceFile, result.error);
  return result;
}
