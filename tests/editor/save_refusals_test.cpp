// Saving refuses levels that cannot be played as they stand, and asks before saving an ambiguous
// one; each case opens a small source fixture and presses Ctrl+S.
#include <gtest/gtest.h>

#include <ostream>

#include <filesystem>
#include <fstream>
#include <optional>
#include <string>

#include "editor/editor_state.h"
#include "editor/run_editor.h"
#include "level_library/level_text.h"
#include "platform/headless/headless.h"
#include "tests/editor/editor_script.h"
#include "tests/support/game_folder.h"

namespace {

constexpr Rgb RefusalColour{255, 110, 110};

// Writes a source with a start grid only, as levels/puzzle_1.txt.
void WriteStartFixture(const Board& start) {
  LevelSource source;
  source.name = "Fixture";
  source.start = start;
  std::ofstream("levels/puzzle_1.txt") << FormatLevelText(source);
}

struct RefusalCase {
  const char* what;
  Board start;
  const char* saying;
};

// Failures name the case.
void PrintTo(const RefusalCase& value, std::ostream* out) {
  *out << value.what;
}

class SaveRefusalTest : public testing::TestWithParam<RefusalCase> {};

TEST_P(SaveRefusalTest, NothingIsWrittenAndTheReasonIsShown) {
  ResetHeadlessForEditor();
  TemporaryGameFolder folder;
  WriteStartFixture(GetParam().start);
  int refusalFrames = 0;
  ObserveEditorFrames([&refusalFrames](const Image&, std::int64_t) {
    for (std::int64_t x = 300; x < 1620; ++x) {
      for (std::int64_t y = 46; y < 90; ++y) {
        const Rgb pixel = headless::PixelAt(x, y);
        if (pixel.red == RefusalColour.red && pixel.green == RefusalColour.green &&
            pixel.blue == RefusalColour.blue) {
          ++refusalFrames;
          return;
        }
      }
    }
  });
  PressCtrl('s');
  headless::Hover(960, 540);
  PressKey(KeyEscape);

  ASSERT_EQ(RunEditor({".", "1"}), 0);
  EXPECT_FALSE(std::filesystem::exists("levels/puzzle_1"));
  EXPECT_NE(Editor.message.find(GetParam().saying), std::string::npos) << Editor.message;
  EXPECT_GT(refusalFrames, 0) << "the refusal is on the screen";
}

INSTANTIATE_TEST_SUITE_P(
    Fixtures, SaveRefusalTest,
    testing::Values(
        // One piece whose arm has nothing to link with: told by counting, before any search.
        RefusalCase{"ArmWithoutPartner", BoardOf({{{6, 4}, 2}, {{7, 4}, FreeNode}}),
                    "needs the opposite arm"},
        // Arms that pair by count, and nodes with room for each pair, but both pairs need the
        // triangle's corner (6, 4): counting passes it, deduction refuses it.
        RefusalCase{"CannotBeFormed",
                    BoardOf({{{6, 4}, 2}, {{7, 4}, 32}, {{6, 5}, 16}, {{10, 6}, 4}}),
                    "no arrangement"},
        // Two linked pieces, never shuffled.
        RefusalCase{"FormedAtStart", BoardOf({{{6, 4}, 2}, {{7, 4}, 16}}), "formed at its start"}),
    [](const testing::TestParamInfo<RefusalCase>& param) { return param.param.what; });

// Two pieces that link anywhere along a row of four nodes: three arrangements form it.
const Board Ambiguous =
    BoardOf({{{6, 4}, 16}, {{7, 4}, FreeNode}, {{8, 4}, 2}, {{9, 4}, FreeNode}});

TEST(SaveQuestionTest, AnAmbiguousLevelIsSavedOnlyWhenTheAuthorSaysSo) {
  ResetHeadlessForEditor();
  TemporaryGameFolder folder;
  WriteStartFixture(Ambiguous);
  PressCtrl('s');
  PressKey(KeyEscape);  // the question's "Cancel"
  PressKey(KeyEscape);  // leaves: nothing changed
  ASSERT_EQ(RunEditor({".", "1"}), 0);
  EXPECT_FALSE(std::filesystem::exists("levels/puzzle_1"));

  ResetHeadlessForEditor();
  PressCtrl('s');
  headless::Hover(960, 540 + 50 + 20);  // over "Save anyway"
  headless::Hold(960, 540 + 50 + 20);
  headless::Release(960, 540 + 50 + 20);
  PressKey(KeyEscape);
  ASSERT_EQ(RunEditor({".", "1"}), 0);
  EXPECT_TRUE(std::filesystem::exists("levels/puzzle_1"));
  EXPECT_EQ(Editor.message, "Saved as levels/puzzle_1");
}

// Saves the fixture with Ctrl+S and answers a question, if one comes, with `answer`; returns the
// question asked, or nothing.
std::optional<std::string> SaveAnswering(const Board& start, int answer) {
  ResetHeadlessForEditor();
  WriteStartFixture(start);
  std::optional<std::string> asked;
  ObserveEditorFrames([&asked](const Image&, std::int64_t) {
    if (Editor.mode == EditorMode::Question && !asked) {
      asked = Editor.questionText;
    }
  });
  PressCtrl('s');
  headless::Hover(960, 540);  // the frame in which the save check ends and asks
  PressKey(answer);
  PressKey(KeyEscape);  // leaves (twice when the question was cancelled and changes remain)
  PressKey(KeyEscape);
  EXPECT_EQ(RunEditor({".", "1"}), 0);
  headless::SetFrameObserver(nullptr);
  return asked;
}

// A node in row 1 lies above the top of displays lower than the layout's own, so the author is
// asked, with the smallest display that cuts it; "Cancel" writes nothing. The same pieces two rows
// lower lie inside the safe area and are saved without a question.
TEST(SaveQuestionTest, ANodeThatSmallerDisplaysCutIsSavedOnlyAfterAQuestion) {
  TemporaryGameFolder folder;
  const std::optional<std::string> high =
      SaveAnswering(BoardOf({{{6, 1}, 16}, {{7, 1}, 2}}), KeyEscape);
  ASSERT_TRUE(high);
  EXPECT_NE(high->find("A 1280 x 720 display cuts the node at (6, 1)"), std::string::npos) << *high;
  EXPECT_NE(high->find("Save it anyway?"), std::string::npos) << *high;
  EXPECT_FALSE(std::filesystem::exists("levels/puzzle_1"));

  const std::optional<std::string> inside =
      SaveAnswering(BoardOf({{{6, 3}, 16}, {{7, 3}, 2}}), KeyEscape);
  EXPECT_FALSE(inside) << *inside;
  EXPECT_TRUE(std::filesystem::exists("levels/puzzle_1"));
}

}  // namespace
