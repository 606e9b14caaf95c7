// recovery.cpp: the recovery file: a level source whose comment lines say whose edits they are.
#include "editor/recovery.h"

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "level_library/level_text.h"
#include "platform/system/atomic_file.h"

namespace {

// Keeps one set of unsaved edits as a level source and reads it back. The source parser returns
// the name and the grids, while ReadComments takes the rest from "# key: value" lines.
// KeepUnsavedEdits and ReadComments each spell out the keys, so a key must change in both or its
// value is lost.
constexpr const char* Heading = "unsaved edits of the level editor";

// The value of a "# key: value" line, or none when the line is not one.
std::optional<std::string> CommentValue(const std::string& line, const std::string& key) {
  const std::string prefix = "# " + key + ": ";
  if (line.rfind(prefix, 0) != 0) {
    return std::nullopt;
  }
  return line.substr(prefix.size());
}

bool ReadNumber(const std::string& text, std::int64_t& number) {
  try {
    std::size_t used = 0;
    number = std::stoll(text, &used);
    // stoll stops quietly at the first character that is no digit: "12x" uses 2 of 3 characters
    // and is refused. Empty or too large numbers throw instead.
    return used == text.size();
  } catch (...) {
    return false;
  }
}

// The comment lines: level number, opened file, shuffle seed and whether a start was shown.
bool ReadComments(const std::string& text, UnsavedEdits& edits, bool& hasStart) {
  std::istringstream lines(text);
  std::string line;
  bool haveLevel = false;
  // Only the unbroken run of comment lines at the top counts; the first other line ends the
  // reading.
  while (std::getline(lines, line) && !line.empty() && line[0] == '#') {
    std::int64_t number = 0;
    if (const auto value = CommentValue(line, "level")) {
      // The one value that must be there: without a level number of at least 1, ReadUnsavedEdits
      // offers nothing.
      haveLevel = ReadNumber(*value, number) && number >= 1;
      edits.levelNumber = number;
    } else if (const auto file = CommentValue(line, "file")) {
      edits.openedFile = *file;
    } else if (const auto seed = CommentValue(line, "shuffle seed")) {
      // A seed outside 32 bits would be cut by the cast, 4294967296 becoming 0, so it is passed
      // over and the default seed stays.
      if (ReadNumber(*seed, number) && number >= 0 && number <= 0xFFFFFFFFLL) {
        edits.level.shuffleSeed = static_cast<std::uint32_t>(number);
      }
    } else if (const auto shown = CommentValue(line, "shuffled")) {
      hasStart = *shown == "yes";
    }
  }
  return haveLevel;
}

}  // namespace

Outcome<> KeepUnsavedEdits(const UnsavedEdits& edits) {
  std::string comment = std::string(Heading) + "\nlevel: " + std::to_string(edits.levelNumber) +
                        "\nshuffle seed: " + std::to_string(edits.level.shuffleSeed) +
                        "\nshuffled: " + (edits.level.start ? "yes" : "no") + "\n";
  if (!edits.openedFile.empty()) {
    comment += "file: " + edits.openedFile + "\n";
  }
  // The picture as the solved grid (always written, even empty), the start as the start grid.
  const Board& start = edits.level.start ? *edits.level.start : edits.level.picture;
  std::string text = FormatLevelText({edits.level.name, Board{}, start}, comment);
  text += "solved:\n" + FormatGrid(edits.level.picture);
  const Outcome<> written = WriteFileAtomically(RecoveryPath, text);
  if (!written) {
    return Outcome<>::Failed(std::string(RecoveryPath) + " could not be written (" +
                             written.reason() + ")");
  }
  return written;
}

std::optional<UnsavedEdits> ReadUnsavedEdits() {
  std::error_code error;
  if (!std::filesystem::is_regular_file(RecoveryPath, error)) {
    return std::nullopt;
  }
  const Outcome<LevelSource> parsed = LoadLevelSource(RecoveryPath);
  if (!parsed) {
    return std::nullopt;
  }
  // Read again as plain text, because the comment values are not taken from the parsed source.
  std::ifstream file(RecoveryPath);
  std::stringstream text;
  text << file.rdbuf();
  UnsavedEdits edits;
  bool hasStart = false;
  if (!ReadComments(text.str(), edits, hasStart)) {
    return std::nullopt;
  }
  edits.level.name = parsed->name;
  edits.level.picture = parsed->solved;
  if (hasStart) {
    edits.level.start = parsed->start;
  }
  return edits;
}

void ForgetUnsavedEdits() {
  // The result is not looked at, so calling this with no recovery file there does no harm.
  std::remove(RecoveryPath);
}
