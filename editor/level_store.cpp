// level_store.cpp: reading a level in either form and writing both forms.
#include "editor/level_store.h"

#include <filesystem>

#include "level_library/level_file.h"
#include "level_library/level_text.h"
#include "model/level_files.h"
#include "platform/system/atomic_file.h"
#include "platform/system/regular_file.h"

std::string LevelSourcePath(std::int64_t level) {
  return LevelFilePath(level) + ".txt";
}

namespace {

Outcome<OpenedLevel> Failed(std::string reason) {
  return Outcome<OpenedLevel>::Failed(std::move(reason));
}

// Level files and sources are a few kilobytes; a file far larger is no level.
constexpr std::uint64_t LevelFileSizeLimit = 1 << 20;

// A file read whole. Only a regular file is read, so that a FIFO or a device cannot hold the
// editor: like a missing file, it gives no file at all.
struct WholeFile {
  bool present = false;
  bool regular = false;
  std::optional<std::vector<std::uint8_t>> bytes;  // empty when present but unreadable
};

WholeFile ReadWhole(const std::string& path) {
  RegularFile file = OpenRegularFile(path);
  if (!file.IsOpen()) {
    return {file.Problem() == FileOpenProblem::Unreadable, false, std::nullopt};
  }
  if (file.Size() > LevelFileSizeLimit) {
    return {true, true, std::nullopt};
  }
  return {true, true, file.Read(file.Size())};
}

Outcome<LevelSource> ParseSource(const std::string& path, const WholeFile& read) {
  if (!read.bytes) {
    return Outcome<LevelSource>::Failed(path + ": cannot read");
  }
  Outcome<LevelSource> parsed = ParseLevelText(std::string(read.bytes->begin(), read.bytes->end()));
  if (!parsed) {
    return Outcome<LevelSource>::Failed(path + ": " + parsed.reason());
  }
  return parsed;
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

Outcome<Board> DecodeRead(const std::string& path, const WholeFile& read) {
  const auto& bytes = read.bytes;
  if (!bytes) {
    return Outcome<Board>::Failed(path + ": cannot be read");
  }
  Outcome<Board> decoded = DecodeLevelFile(*bytes);
  if (!decoded) {
    return Outcome<Board>::Failed(path + ": " + decoded.reason());
  }
  return decoded;
}

OpenedLevel FromBoard(const Board& start, std::string name) {
  return FromSource(LevelSource{std::move(name), Board{}, start});
}

}  // namespace

Outcome<OpenedLevel> OpenLevel(std::int64_t level) {
  const std::string sourcePath = LevelSourcePath(level);
  const std::string filePath = LevelFilePath(level);
  const WholeFile sourceRead = ReadWhole(sourcePath);
  const WholeFile fileRead = ReadWhole(filePath);
  const bool haveSource = sourceRead.present;
  const bool haveFile = fileRead.present;
  const std::string name = "Level " + std::to_string(level);
  if (!haveSource && !haveFile) {
    return OpenedLevel{};
  }
  // A file that is not there reads as one that cannot be read; each is only looked at when present.
  const Outcome<LevelSource> parsed = ParseSource(sourcePath, sourceRead);
  const Outcome<Board> file = DecodeRead(filePath, fileRead);
  if (!haveFile) {
    if (!parsed) {
      return Failed(parsed.reason());
    }
    return FromSource(*parsed);
  }
  if (!file) {
    return Failed(file.reason());
  }
  if (parsed && parsed->start == *file) {
    return FromSource(*parsed);
  }
  OpenedLevel opened = FromBoard(*file, parsed ? parsed->name : name);
  if (haveSource) {
    opened.note = parsed ? sourcePath + " does not match " + filePath +
                               ": opened the level file, which the game plays"
                         : sourcePath + " cannot be used (" + parsed.reason() +
                               "): opened the level file, which the game plays";
  }
  return opened;
}

Outcome<OpenedLevel> OpenLevelAt(const std::string& path) {
  // Only a regular file: reading a pipe or a device could wait for ever.
  const WholeFile read = ReadWhole(path);
  if (!read.regular) {
    const RegularFile probe = OpenRegularFile(path);
    return Failed(probe.Problem() == FileOpenProblem::Missing
                      ? path + " does not exist"
                      : path + " is not a level source or level file");
  }
  const Outcome<LevelSource> parsed = ParseSource(path, read);
  if (parsed) {
    return FromSource(*parsed);
  }
  const Outcome<Board> file = DecodeRead(path, read);
  if (file) {
    return FromBoard(*file, std::filesystem::path(path).stem().string());
  }
  // Name the failure of the form the file most likely meant to be.
  const bool looksLikeSource = std::filesystem::path(path).extension() == ".txt";
  return Failed(looksLikeSource ? parsed.reason()
                                : path + " is neither a level source nor a level file");
}

Outcome<StoredLevel> StoreLevel(std::int64_t level, const LevelSource& source,
                                const std::string& comment) {
  const auto notWritten = [](const std::string& path, const std::string& reason) {
    return path + " could not be written (" + reason + ")";
  };
  const auto failed = [&](const std::string& path, const std::string& reason) {
    return Outcome<StoredLevel>::Failed(notWritten(path, reason));
  };
  const std::vector<std::uint8_t> bytes = EncodeLevelFile(source.start);
  const std::string levelPath = LevelFilePath(level);
  const Outcome<PreparedFile> levelFile = PrepareFile(levelPath, bytes);
  if (!levelFile) {
    return failed(levelPath, levelFile.reason());
  }
  const std::string sourcePath = LevelSourcePath(level);
  const Outcome<PreparedFile> sourceFile =
      PrepareFile(sourcePath, FormatLevelText(source, comment));
  if (!sourceFile) {
    Discard(*levelFile);
    return failed(sourcePath, sourceFile.reason());
  }
  if (const Outcome<> placed = PutInPlace(*levelFile); !placed) {
    Discard(*sourceFile);
    return failed(levelPath, placed.reason());
  }
  // The game plays the new level from here on, whatever becomes of its source.
  if (const Outcome<> placed = PutInPlace(*sourceFile); !placed) {
    return StoredLevel{Outcome<>::Failed(notWritten(sourcePath, placed.reason()))};
  }
  return StoredLevel{};
}
