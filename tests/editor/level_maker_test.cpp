// What a level maker meets: one editor per game folder, generation sized to the safe area, a
// file-size limit met as an ordinary write error, stale recovery temporaries cleared, edge clicks,
// the prove key, and the editor's lines kept off the piece under the pointer.
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <unistd.h>

#include <csignal>
#include <filesystem>
#include <fstream>
#include <map>
#include <string>
#include <vector>

#include "editor/author_words.h"
#include "editor/editor_layout.h"
#include "editor/editor_state.h"
#include "editor/recovery.h"
#include "editor/run_editor.h"
#include "editor/search_worker.h"
#include "frame/one_game_lock.h"
#include "frame_parts/screen_layout.h"
#include "level_library/proof.h"
#include "level_library/safe_area.h"
#include "platform/headless/headless.h"
#include "tests/editor/editor_script.h"
#include "tests/support/game_folder.h"
#include "tests/support/process_limits.h"

namespace {

namespace fs = std::filesystem;

// Every file under the current folder with its size and its last change.
std::map<std::string, std::pair<std::uintmax_t, fs::file_time_type>> FolderContents() {
  std::map<std::string, std::pair<std::uintmax_t, fs::file_time_type>> contents;
  for (const fs::directory_entry& entry : fs::recursive_directory_iterator(".")) {
    const std::uintmax_t size = entry.is_regular_file() ? entry.file_size() : 0;
    contents[entry.path().string()] = {size, entry.last_write_time()};
  }
  return contents;
}

// Leaves a level with unsaved changes: Escape asks, Enter answers "Leave".
void LeaveWithoutSaving() {
  PressKey(KeyEscape);
  PressKey(KeyEnter);
}

TEST(LevelMakerTest, ASecondEditorOnTheFolderOpensNoWindowWritesNothingAndExitsZero) {
  ResetHeadlessForEditor();
  TemporaryGameFolder folder;
  const OneEditorLock first;  // the first editor's lock, as its process holds it
  ASSERT_TRUE(first.Held());
  const auto before = FolderContents();
  PressKey(KeyEscape);
  EXPECT_EQ(RunEditor({"."}), 0);
  EXPECT_EQ(headless::FramesPresented(), 0) << "no window, no frame";
  EXPECT_EQ(FolderContents(), before) << "nothing written";
}

TEST(LevelMakerTest, GeneratesAUniqueLevelOfTheLargestCountTheSafeAreaHolds) {
  ResetHeadlessForEditor();
  TemporaryGameFolder folder;
  const int largest = SafeAreaSize();
  PressKey('g');
  TypeLine(std::to_string(largest) + " 1");
  headless::Hover(960, 540);  // the start is proven in the frames after
  headless::Hover(960, 540);
  std::string generated;
  ObserveEditorFrames([&generated](const Image&, std::int64_t) {
    if (generated.empty() && Editor.message.rfind("Generated", 0) == 0) {
      generated = Editor.message;
    }
  });
  LeaveWithoutSaving();
  ASSERT_EQ(RunEditor({"."}), 0);
  EXPECT_EQ(generated, "Generated " + std::to_string(largest) + " pieces from seed 1");
  ASSERT_TRUE(Editor.level.start);
  EXPECT_EQ(PieceMasks(*Editor.level.start).size(), static_cast<std::size_t>(largest));
  for (const GridCell& cell : NodeCells(*Editor.level.start)) {
    EXPECT_TRUE(CellPlayable(cell)) << PositionText(cell);
  }
  EXPECT_EQ(Editor.summary.uniqueness, Uniqueness::Unique);
  EXPECT_EQ(ProveArrangements(*Editor.level.start, 2).solutions, 1);
}

TEST(LevelMakerTest, ACountThatCannotFitSaysWhyAndNamesTheLargest) {
  ResetHeadlessForEditor();
  TemporaryGameFolder folder;
  const int largest = SafeAreaSize();
  PressKey('g');
  TypeLine(std::to_string(largest + 1) + " 1");
  std::string said;
  ObserveEditorFrames([&said](const Image&, std::int64_t) {
    if (said.empty() && Editor.message.rfind("Not generated", 0) == 0) {
      said = Editor.message;
    }
  });
  headless::Hover(960, 540);
  PressKey(KeyEscape);
  ASSERT_EQ(RunEditor({"."}), 0);
  EXPECT_NE(said.find(std::to_string(largest + 1) + " pieces cannot fit"), std::string::npos)
      << said;
  EXPECT_NE(said.find("the largest level has " + std::to_string(largest) + " pieces"),
            std::string::npos)
      << said;
  EXPECT_EQ(Editor.level.picture, Board{}) << "nothing generated";
}

// Eight pieces whose arms pair up by direction and which have room, so counting passes them; yet
// deduction shows that two nodes can each take only the one piece with an up-left arm.
constexpr const char* UnformableSource =
    "name: Unformable\n"
    "start:\n"
    "   .   .   .   .   .   .   .   .   .   .   .   .   .   .   .\n"
    "     .   .   .   .   .   .   .   .   .   .   .   .   .   .   .\n"
    "   .   .   .   .   .   .  34   5   .   .   .   .   .   .   .\n"
    "     .   .   .   .   .   .  32  33   .   .   .   .   .   .   .\n"
    "   .   .   .   .   .   .  24   6   .   .   .   .   .   .   .\n"
    "     .   .   .   .   .   .   4  24   .   .   .   .   .   .   .\n"
    "   .   .   .   .   .   .   .   .   .   .   .   .   .   .   .\n"
    "     .   .   .   .   .   .   .   .   .   .   .   .   .   .   .\n"
    "   .   .   .   .   .   .   .   .   .   .   .   .   .   .   .\n"
    "     .   .   .   .   .   .   .   .   .   .   .   .   .   .   .\n";

// Opened from a file without its picture, the level is refused with the reason at once: neither
// the search for its formed picture nor the proof of its start is started.
TEST(LevelMakerTest, AnUnformableLevelThatCountingPassesIsRefusedWithAReasonBeforeAnySearch) {
  ResetHeadlessForEditor();
  TemporaryGameFolder folder;
  std::ofstream("unformable.txt") << UnformableSource;
  // Every frame as it is presented, without waiting for a search to end.
  bool searched = false;
  std::vector<std::string> messages;
  headless::SetFrameObserver([&](const Image&, std::int64_t) {
    searched = searched || SearchRunning();
    messages.push_back(Editor.message);
  });
  headless::Hover(960, 540);
  headless::Hover(960, 540);
  LeaveWithoutSaving();
  ASSERT_EQ(RunEditor({".", "unformable.txt"}), 0);
  EXPECT_FALSE(searched);
  ASSERT_FALSE(messages.empty());
  const std::string reason =
      "nodes (6, 5) and (7, 5) can each take only the piece with an arm up-left";
  EXPECT_EQ(messages.front(), "No arrangement forms it: " + reason);
  EXPECT_EQ(Editor.summary.uniqueness, Uniqueness::None);
  EXPECT_EQ(Editor.summary.refusal, reason);
}

// A recovery file larger than the limit: the write fails as on a full disk, and the editor goes on.
TEST(LevelMakerTest, AFileSizeLimitDuringAnEditIsAnErrorMessageAndTheEditIsKept) {
  ResetHeadlessForEditor();
  TemporaryGameFolder folder;
  struct rlimit before {};
  getrlimit(RLIMIT_FSIZE, &before);
  const auto handlerBefore = std::signal(SIGXFSZ, SIG_DFL);
  std::vector<std::string> messages;
  ObserveEditorFrames([&messages, &before](const Image&, std::int64_t frame) {
    if (frame == 1) {
      struct rlimit limited = before;
      limited.rlim_cur = 64;  // far less than a level source
      setrlimit(RLIMIT_FSIZE, &limited);
    }
    messages.push_back(Editor.message);
  });
  headless::Hover(960, 540);
  ClickCell({7, 4});
  for (int frame = 0; frame < 3; ++frame) {
    headless::Hover(960, 540);
  }
  LeaveWithoutSaving();
  const int exitCode = RunEditor({"."});
  setrlimit(RLIMIT_FSIZE, &before);
  std::signal(SIGXFSZ, handlerBefore);

  ASSERT_EQ(exitCode, 0);
  const std::string failed = "Unsaved edits cannot be kept for a crash: editor-recovery.txt";
  bool said = false;
  for (const std::string& message : messages) {
    said = said ||
           (message.rfind(failed, 0) == 0 && message.find("File too large") != std::string::npos);
  }
  EXPECT_TRUE(said);
  const GridCell edited{7, 4};
  EXPECT_EQ(Editor.level.picture[edited], FreeNode) << "the edit is kept";
  EXPECT_GE(messages.size(), 6u) << "the editor went on drawing after the failed write";
}

TEST(LevelMakerTest, StaleRecoveryTemporariesOfEndedEditorsAreRemovedAtStart) {
  ResetHeadlessForEditor();
  TemporaryGameFolder folder;
  const std::string stale =
      std::string(RecoveryPath) + "." + std::to_string(EndedProcess()) + ".new";
  const std::string running = std::string(RecoveryPath) + "." + std::to_string(getppid()) + ".new";
  for (const std::string& name : {stale, running}) {
    std::ofstream(name) << "# unsaved edits of the level ed";  // cut short
  }
  PressKey(KeyEscape);
  ASSERT_EQ(RunEditor({"."}), 0);
  EXPECT_FALSE(fs::exists(stale));
  EXPECT_TRUE(fs::exists(running)) << "a running process's file is its own";
  EXPECT_FALSE(fs::exists(RecoveryPath)) << "nothing offered from a cut-short file";
}

// One click at the middle of an edge between two nodes adds both arms of the link, a second
// removes both.
TEST(LevelMakerTest, AClickOnAnEdgeAddsOrRemovesBothArmsOfTheLink) {
  ResetHeadlessForEditor();
  TemporaryGameFolder folder;
  const GridCell left{6, 4};
  const GridCell right{7, 4};
  ClickCell(left);
  ClickCell(right);
  const ScreenPoint a = ReferenceNodeCentre(left);
  const ScreenPoint b = ReferenceNodeCentre(right);
  std::vector<Board> pictures;
  ObserveEditorFrames([&pictures](const Image&, std::int64_t) {
    if (pictures.empty() || pictures.back() != Editor.level.picture) {
      pictures.push_back(Editor.level.picture);
    }
  });
  for (int click = 0; click < 2; ++click) {
    headless::Hold((a.x + b.x) / 2, (a.y + b.y) / 2);
    headless::Release((a.x + b.x) / 2, (a.y + b.y) / 2);
  }
  LeaveWithoutSaving();
  ASSERT_EQ(RunEditor({"."}), 0);
  ASSERT_GE(pictures.size(), 2u);
  EXPECT_EQ(pictures[pictures.size() - 2], BoardOf({{left, 2}, {right, 16}}));
  EXPECT_EQ(Editor.level.picture, BoardOf({{left, FreeNode}, {right, FreeNode}}));
}

// The prove key judges the formed picture as it stands: nothing is shuffled.
TEST(LevelMakerTest, TheProveKeyJudgesTheLevelAsItStandsWithoutShuffling) {
  ResetHeadlessForEditor();
  TemporaryGameFolder folder;
  const Board picture = BoardOf({{{6, 4}, 2}, {{7, 4}, 18}, {{8, 4}, 16}});
  BuildByClicks(picture);
  PressKey('v');
  std::string said;
  ObserveEditorFrames([&said](const Image&, std::int64_t) {
    if (said.empty() && Editor.message.rfind("Proven", 0) == 0) {
      said = Editor.message;
    }
  });
  headless::Hover(960, 540);
  LeaveWithoutSaving();
  ASSERT_EQ(RunEditor({"."}), 0);
  EXPECT_EQ(said.rfind("Proven: one arrangement forms it", 0), 0u) << said;
  EXPECT_FALSE(Editor.level.start) << "not shuffled";
  EXPECT_EQ(Editor.level.picture, picture);
}

TEST(LevelMakerTest, TheNamePromptStartsEmptyAndEnterAloneKeepsTheName) {
  ResetHeadlessForEditor();
  TemporaryGameFolder folder;
  std::string typedAtOpening = "not seen";
  ObserveEditorFrames([&typedAtOpening](const Image&, std::int64_t) {
    if (Editor.mode == EditorMode::Prompt && typedAtOpening == "not seen") {
      typedAtOpening = Editor.typed;
    }
  });
  // The frames after N let its own letter pass, as a typed "n" the prompt drops.
  PressKey('n');
  headless::Hover(960, 540);
  headless::Hover(960, 540);
  TypeLine("Lantern");
  PressKey('n');
  TypeLine("");
  PressKey(KeyEscape);
  PressKey(KeyEnter);
  ASSERT_EQ(RunEditor({"."}), 0);
  EXPECT_EQ(typedAtOpening, "");
  EXPECT_EQ(Editor.level.name, "Lantern");
}

// Pieces are named by the directions of their arms, never by their bit numbers.
TEST(LevelMakerTest, PiecesAreNamedByTheirArmsDirections) {
  const struct {
    int value;
    const char* words;
  } cases[] = {
      {0, "no piece"},
      {-1, "no piece"},
      {1, "a piece with one arm, up-right"},
      {2 | 16, "a piece with arms right and left"},
      {4 | 8 | 32, "a piece with arms down-right, down-left and up-left"},
      {63, "a piece with arms up-right, right, down-right, down-left, left and up-left"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(PieceInWords(c.value), c.words) << c.value;
  }
}

// On every common display, with the pointer over any position of the safe area, no line of the
// editor covers the piece on that position.
TEST(LevelMakerTest, TheEditorsLinesNeverCoverThePieceUnderThePointer) {
  constexpr std::int64_t LargeLine = 42;
  constexpr std::int64_t SmallLine = 18;
  const PixelBox reach = PieceReach();
  for (const Display& display : CommonDisplays) {
    ComputeScreenLayout(display.width, display.height);
    InitBoardGeometry(display.width, display.height);
    for (std::int64_t index = 0; index < GridCells; ++index) {
      const GridCell cell = CellAt(index);
      if (!CellPlayable(cell)) {
        continue;
      }
      const ScreenPoint centre = NodeCentre(cell.column, cell.row);
      const std::int64_t pieceTop = centre.y + reach.top;
      const std::int64_t pieceBottom = centre.y + reach.bottom;
      const EditorTextPlaces places = PlaceEditorText(centre.y);
      std::vector<std::pair<std::int64_t, std::int64_t>> lines = {
          {places.status, LargeLine}, {places.message, LargeLine}, {places.working, LargeLine}};
      for (const std::int64_t top : places.help) {
        lines.emplace_back(top, SmallLine);
      }
      for (const auto& [top, height] : lines) {
        EXPECT_TRUE(top + height <= pieceTop || top > pieceBottom)
            << DisplayName(display) << " " << PositionText(cell) << ": a line at " << top;
      }
    }
  }
  ComputeScreenLayout(1920, 1080);
  InitBoardGeometry(1920, 1080);
}

}  // namespace

namespace {

// Marks on positions the display does not show whole are listed by position in the message line.
TEST(LevelMakerTest, MarksTheDisplayDoesNotShowAreListedByPosition) {
  const struct {
    Display display;
    std::vector<GridCell> marks;
    const char* listed;
  } cases[] = {
      {{1920, 1080}, {{7, 4}, {8, 4}}, ""},
      {{1366, 768}, {{7, 0}, {7, 4}, {14, 9}}, "; not on this display: (7, 0), (14, 9)"},
      {{1280, 720}, {{0, 4}}, "; not on this display: (0, 4)"},
  };
  for (const auto& c : cases) {
    ComputeScreenLayout(c.display.width, c.display.height);
    InitBoardGeometry(c.display.width, c.display.height);
    EXPECT_EQ(UnseenMarksText(c.marks), c.listed) << DisplayName(c.display);
  }
  ComputeScreenLayout(1920, 1080);
  InitBoardGeometry(1920, 1080);
}

}  // namespace
