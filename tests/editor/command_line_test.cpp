// The editor's command line: help, version, and arguments it refuses before any window opens.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <ostream>
#include <string>
#include <vector>

#include "editor/command_line.h"
#include "editor/run_editor.h"
#include "platform/headless/headless.h"
#include "tests/editor/editor_script.h"
#include "tests/support/game_folder.h"

namespace {

// Runs the editor, or its argument parser alone, with arguments that should end it before editing
// starts. The parameterised cases go through RunEditor and compare the exit code, the two output
// streams and the headless window title, while the later tests call ParseEditorArguments to pin
// down the exact reason or the parsed fields. Each test first makes a TemporaryGameFolder, which
// becomes the current folder, so the relative names in the cases resolve inside it.
enum class Output { Usage, Version, OneLineError };

struct ArgumentsCase {
  // Also becomes part of the test's name, so it must be unique among the cases and hold only
  // letters, digits and underscores.
  const char* what;
  std::vector<std::string> arguments;
  int exitCode;
  Output output;
};

// Failures name the case.
void PrintTo(const ArgumentsCase& value, std::ostream* out) {
  *out << value.what;
}

class CommandLineTest : public testing::TestWithParam<ArgumentsCase> {};

TEST_P(CommandLineTest, ExitsWithoutOpeningAWindow) {
  ResetHeadlessForEditor();
  TemporaryGameFolder folder;
  // Exists but has no levels folder inside; several cases name it, both as a game folder and as a
  // level file.
  std::filesystem::create_directory("not_a_game");
  // Both captures have to begin before the editor runs and are read back right after it, so that
  // the checks below see only what that run wrote.
  testing::internal::CaptureStdout();
  testing::internal::CaptureStderr();
  EXPECT_EQ(RunEditor(GetParam().arguments), GetParam().exitCode);
  const std::string out = testing::internal::GetCapturedStdout();
  const std::string err = testing::internal::GetCapturedStderr();
  // The reset leaves the title empty and opening a window would set it, so an empty title shows
  // that none was opened.
  EXPECT_EQ(headless::WindowTitle(), "");
  switch (GetParam().output) {
    case Output::Usage:
      EXPECT_EQ(out.rfind("usage: quorvane-editor", 0), 0u) << out;
      EXPECT_EQ(err, "");
      break;
    case Output::Version:
      EXPECT_EQ(out.rfind("quorvane-editor ", 0), 0u) << out;
      EXPECT_EQ(std::count(out.begin(), out.end(), '\n'), 1) << out;
      EXPECT_EQ(err, "");
      break;
    case Output::OneLineError:
      EXPECT_EQ(out, "");
      EXPECT_EQ(err.rfind("quorvane-editor: ", 0), 0u) << err;
      // Exactly one newline means the whole refusal fits on one line and no usage text follows it.
      EXPECT_EQ(std::count(err.begin(), err.end(), '\n'), 1) << err;
      break;
  }
  EXPECT_EQ(std::filesystem::current_path(), folder.Path()) << "the folder is entered only to edit";
}

// Refusals exit with 2, while help and version exit with 0. The numbers 0 and 10000 lie just
// outside the accepted range of 1 to 9999.
INSTANTIATE_TEST_SUITE_P(
    Arguments, CommandLineTest,
    testing::Values(
        ArgumentsCase{"Help", {"--help"}, 0, Output::Usage},
        ArgumentsCase{"ShortHelp", {"-h"}, 0, Output::Usage},
        ArgumentsCase{"HelpAfterOtherArguments", {".", "2", "--help"}, 0, Output::Usage},
        ArgumentsCase{"Version", {"--version"}, 0, Output::Version},
        ArgumentsCase{"UnknownOption", {"--frobnicate"}, 2, Output::OneLineError},
        ArgumentsCase{"UnknownShortOption", {".", "-x"}, 2, Output::OneLineError},
        ArgumentsCase{"MissingFolder", {"no_such_folder"}, 2, Output::OneLineError},
        ArgumentsCase{"FolderWithoutLevels", {"not_a_game"}, 2, Output::OneLineError},
        ArgumentsCase{"LevelZero", {".", "0"}, 2, Output::OneLineError},
        ArgumentsCase{"LevelTooLarge", {".", "10000"}, 2, Output::OneLineError},
        ArgumentsCase{"MissingLevelFile", {".", "no_such_level.txt"}, 2, Output::OneLineError},
        ArgumentsCase{"FolderAsLevelFile", {".", "not_a_game"}, 2, Output::OneLineError},
        ArgumentsCase{"TooManyArguments", {".", "1", "2"}, 2, Output::OneLineError}),
    [](const testing::TestParamInfo<ArgumentsCase>& param) { return param.param.what; });

TEST(CommandLineGapTest, ALevelPastTheNextNewOneIsRefused) {
  ResetHeadlessForEditor();
  TemporaryGameFolder folder;
  testing::internal::CaptureStderr();
  // The number is within the accepted range, but the new folder has no levels yet, so only level 1
  // could come next and 2 would leave a gap.
  EXPECT_EQ(RunEditor({".", "2"}), 2);
  EXPECT_NE(testing::internal::GetCapturedStderr().find("gap after level 0"), std::string::npos);
  EXPECT_EQ(headless::WindowTitle(), "");
}

// The one line each refusal reports, whichever check of the arguments finds it first.
TEST(CommandLineReasonTest, EachRefusalGivesItsOwnReason) {
  TemporaryGameFolder folder;
  std::filesystem::create_directory("not_a_game");
  struct Case {
    std::vector<std::string> arguments;
    std::string reason;
  };
  // Some cases hold two faults to fix which one is reported. Of two unknown options the first is
  // named, and a bad level number is reported before a missing folder: \"0\" gives the number's
  // reason, while \"3\" gets as far as the folder's.
  const Case cases[] = {
      {{"--frobnicate", "-x"}, "unknown option --frobnicate (--help lists the options)"},
      {{".", "1", "2"}, "too many arguments (--help lists them)"},
      {{"no_such_folder"}, "no_such_folder is not a folder"},
      {{"not_a_game"}, "not_a_game holds no levels/ folder: it is not a game folder"},
      {{"no_such_folder", "0"},
       "the level number must be a whole number from 1 to 9999, not \"0\""},
      {{"no_such_folder", "3"}, "no_such_folder is not a folder"},
      {{".", "no_such_level.txt"}, "no_such_level.txt does not exist"},
      {{".", "not_a_game"}, "not_a_game is not a level source or level file"},
  };
  for (const Case& c : cases) {
    const Outcome<EditorArguments> parsed = ParseEditorArguments(c.arguments);
    EXPECT_FALSE(parsed.ok()) << c.reason;
    EXPECT_EQ(parsed.reason(), c.reason);
  }
  // Help wins even after an unknown option that would be refused on its own.
  EXPECT_TRUE(ParseEditorArguments({"--frobnicate", "--help"}).ok()) << "help needs nothing else";
}

// A file, alone or after the folder, is read from where the editor was started, whatever folder
// it then works in.
TEST(CommandLineFileTest, AFileIsNamedByItsAbsolutePath) {
  TemporaryGameFolder folder;
  std::ofstream("friend.txt") << "start:\n";
  const std::string absolute = (folder.Path() / "friend.txt").string();
  const Outcome<EditorArguments> alone = ParseEditorArguments({"friend.txt"});
  ASSERT_TRUE(alone.ok()) << alone.reason();
  EXPECT_EQ(alone->folder, ".");
  EXPECT_EQ(alone->file, absolute);
  const Outcome<EditorArguments> afterFolder = ParseEditorArguments({".", "./friend.txt"});
  ASSERT_TRUE(afterFolder.ok()) << afterFolder.reason();
  // The leading ./ is gone from the result, so both spellings give the same path.
  EXPECT_EQ(afterFolder->file, absolute);
  // A second argument is either a level number or a file; when it is a file, no level number is
  // set.
  EXPECT_FALSE(afterFolder->level);
}

}  // namespace
