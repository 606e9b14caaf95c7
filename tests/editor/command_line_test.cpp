// The editor's command line: help, and arguments it refuses before any window opens.
#include <gtest/gtest.h>

#include <ostream>

#include <filesystem>
#include <string>
#include <vector>

#include "editor/run_editor.h"
#include "platform/headless/headless.h"
#include "tests/editor/editor_script.h"
#include "tests/support/game_folder.h"

namespace {

struct ArgumentsCase {
  const char* what;
  std::vector<std::string> arguments;
  int exitCode;
};

// Failures name the case.
void PrintTo(const ArgumentsCase& value, std::ostream* out) {
  *out << value.what;
}

class CommandLineTest : public testing::TestWithParam<ArgumentsCase> {};

TEST_P(CommandLineTest, ExitsWithoutOpeningAWindow) {
  ResetHeadlessForEditor();
  TemporaryGameFolder folder;
  std::filesystem::create_directory("not_a_game");
  testing::internal::CaptureStdout();
  testing::internal::CaptureStderr();
  EXPECT_EQ(RunEditor(GetParam().arguments), GetParam().exitCode);
  const std::string out = testing::internal::GetCapturedStdout();
  const std::string err = testing::internal::GetCapturedStderr();
  EXPECT_EQ(headless::WindowTitle(), "");
  EXPECT_NE((out + err).find("usage: quorvane-editor"), std::string::npos);
  EXPECT_EQ(std::filesystem::current_path(), folder.Path()) << "the folder is entered only to edit";
}

INSTANTIATE_TEST_SUITE_P(
    Arguments, CommandLineTest,
    testing::Values(ArgumentsCase{"Help", {"--help"}, 0},
                    ArgumentsCase{"HelpAfterOtherArguments", {".", "2", "--help"}, 0},
                    ArgumentsCase{"MissingFolder", {"no_such_folder"}, 2},
                    ArgumentsCase{"FolderWithoutLevels", {"not_a_game"}, 2},
                    ArgumentsCase{"LevelZero", {".", "0"}, 2},
                    ArgumentsCase{"LevelNotANumber", {".", "2a"}, 2},
                    ArgumentsCase{"LevelTooLarge", {".", "10000"}, 2},
                    ArgumentsCase{"TooManyArguments", {".", "1", "2"}, 2}),
    [](const testing::TestParamInfo<ArgumentsCase>& param) { return param.param.what; });

TEST(CommandLineGapTest, ALevelPastTheNextNewOneIsRefused) {
  ResetHeadlessForEditor();
  TemporaryGameFolder folder;
  testing::internal::CaptureStderr();
  EXPECT_EQ(RunEditor({".", "2"}), 2);
  EXPECT_NE(testing::internal::GetCapturedStderr().find("gap after level 0"), std::string::npos);
  EXPECT_EQ(headless::WindowTitle(), "");
}

}  // namespace
