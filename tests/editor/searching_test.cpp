// The editor while it searches: it keeps presenting frames and answering, Escape stops a search
// at once, a search that runs out of budget says so and saves nothing, and an ambiguous start
// marks exactly the nodes where two arrangements differ.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "editor/editor_state.h"
#include "editor/run_editor.h"
#include "editor/search_worker.h"
#include "level_library/board.h"
#include "level_library/generator.h"
#include "level_library/level_sources.h"
#include "level_library/level_text.h"
#include "platform/headless/headless.h"
#include "tests/editor/editor_script.h"
#include "tests/support/game_folder.h"

namespace {

// Frames the script waits while the search runs.
constexpr int IdleFrames = 5;

// What the editor showed at each present, recorded without waiting for the search.
struct FrameRecord {
  bool searching = false;
  std::string message;
};

// A search crafted to run long: the generator looking for a unique layout of forty pieces on
// forty-two nodes without mending ambiguous ones, which takes over a minute. Started by the frame
// loop's own thread, as the G prompt starts a generation, with the editor's activity line.
void StartLongGeneration() {
  StartSearch("Generating 40 pieces", [](SearchControl& control) -> SearchOutcome {
    GeneratorSettings settings;
    settings.seed = 1;
    settings.pieces = 40;
    settings.nodes = 42;
    settings.repairs = 0;
    const bool generated = GenerateLevel(settings, &control).has_value();
    return [generated] { SayMessage(generated ? "generated" : "none", MessageTone::Plain); };
  });
}

TEST(SearchingTest, FramesKeepComingAndEscapeStopsTheSearchAtOnce) {
  ResetHeadlessForEditor();
  SetSearchBudget(600.0);
  TemporaryGameFolder folder;
  std::vector<FrameRecord> frames;
  // Frames are not held for the search here: each is recorded as it is presented.
  headless::SetFrameObserver([&frames](const Image&, std::int64_t frame) {
    if (frame == 2) {
      StartLongGeneration();
    }
    frames.push_back({SearchRunning(), Editor.message});
  });
  headless::Hover(960, 540);
  for (int frame = 0; frame < IdleFrames; ++frame) {
    headless::Hover(960, 540);
  }
  PressKey(KeyEscape);  // stops the search
  PressKey(KeyEscape);  // leaves: nothing was changed
  ASSERT_EQ(RunEditor({"."}), 0);

  // Two frames before the search, the idle frames while it runs, the frame of the first Escape;
  // the second Escape leaves before presenting.
  ASSERT_EQ(frames.size(), 2u + IdleFrames + 1);
  for (int frame = 2; frame < 2 + IdleFrames; ++frame) {
    EXPECT_TRUE(frames[frame].searching) << "frame " << frame + 1;
  }
  const FrameRecord& escapeFrame = frames.back();
  EXPECT_FALSE(escapeFrame.searching) << "Escape stops it in its own frame";
  EXPECT_EQ(escapeFrame.message, "Stopped: Generating 40 pieces");
}

TEST(SearchingTest, ASearchOutOfBudgetSaysSoAndNothingIsSaved) {
  ResetHeadlessForEditor();
  TemporaryGameFolder folder;
  const Outcome<LevelSource> shipped = LoadLevelSource(ShippedLevelSource(ShippedLevelCount));
  ASSERT_TRUE(shipped.ok()) << shipped.reason();
  std::ofstream("levels/puzzle_1.txt") << FormatLevelText(*shipped);
  SetSearchBudget(0.0);  // every search stops at its first step, which looks at the clock
  PressCtrl('s');
  headless::Hover(960, 540);
  PressKey(KeyEscape);
  ASSERT_EQ(RunEditor({".", "1"}), 0);
  EXPECT_EQ(Editor.message, "Not saved: could not prove this level unique within 0 s");
  EXPECT_FALSE(std::filesystem::exists("levels/puzzle_1"));
}

// Two pieces that link anywhere along a row of four nodes: three arrangements form it. The author's
// picture stands on (6, 4) and (7, 4).
const Board AmbiguousPicture =
    BoardOf({{{6, 4}, 2}, {{7, 4}, 16}, {{8, 4}, FreeNode}, {{9, 4}, FreeNode}});

TEST(SearchingTest, TheMarksAreExactlyTheNodesWhereTwoArrangementsDiffer) {
  ResetHeadlessForEditor();
  TemporaryGameFolder folder;
  std::string stepMessage;
  ObserveEditorFrames([&stepMessage](const Image&, std::int64_t) {
    if (Editor.message.rfind("Mark", 0) == 0) {
      stepMessage = Editor.message;
    }
  });
  BuildByClicks(AmbiguousPicture);
  PressKey('s');
  headless::Hover(960, 540);
  PressKey('m');
  PressKey(KeyEscape);
  PressKey(KeyEnter);  // leaves without saving
  ASSERT_EQ(RunEditor({"."}), 0);

  const StartSummary& summary = Editor.summary;
  ASSERT_EQ(summary.uniqueness, Uniqueness::Several);
  EXPECT_EQ(summary.first, AmbiguousPicture) << "the author's own picture comes first";
  std::vector<GridCell> expected;
  for (const GridCell& cell : NodeCells(AmbiguousPicture)) {
    if (summary.first[cell] != summary.second[cell]) {
      expected.push_back(cell);
    }
  }
  EXPECT_EQ(summary.differing, expected);
  EXPECT_FALSE(summary.differing.empty());
  EXPECT_TRUE(Formed(summary.second));
  EXPECT_NE(summary.first, summary.second);
  EXPECT_EQ(Editor.steppedMark, std::optional<std::size_t>(0));
  EXPECT_EQ(stepMessage.rfind("Mark 1 of " + std::to_string(expected.size()), 0), 0u)
      << stepMessage;
}

}  // namespace
