// The editor loses nothing: unsaved edits outlive an end request, the level file and its source
// stay a pair through a full disk and a save cut short, and a level from any path is opened and
// added to the game's levels.
#include <gtest/gtest.h>
#include <sys/resource.h>

#include <csignal>
#include <filesystem>
#include <fstream>

#include "editor/editor_state.h"
#include "editor/level_store.h"
#include "editor/recovery.h"
#include "editor/run_editor.h"
#include "level_library/level_file.h"
#include "level_library/level_text.h"
#include "model/level_files.h"
#include "platform/headless/headless.h"
#include "tests/editor/editor_script.h"
#include "tests/support/game_folder.h"

namespace {

// Three pieces in a row, which only one order forms.
const Board Picture = BoardOf({{{6, 4}, 2}, {{7, 4}, 18}, {{8, 4}, 16}});
const Board Start = BoardOf({{{6, 4}, 18}, {{7, 4}, 2}, {{8, 4}, 16}});

// SIGTERM, as a desktop that logs out sends it, once every scripted step has been taken.
void EndWhenTheScriptRunsOut() {
  ObserveEditorFrames([](const Image&, std::int64_t) {
    if (headless::StepsLeft() == 0) {
      std::raise(SIGTERM);
    }
  });
}

TEST(KeepingLevelsTest, UnsavedEditsOutliveAnEndRequestAndComeBackAtTheNextStart) {
  ResetHeadlessForEditor();
  TemporaryGameFolder folder;
  BuildByClicks(Picture);
  headless::Hover(960, 540);
  EndWhenTheScriptRunsOut();
  ASSERT_EQ(RunEditor({"."}), 0);
  ASSERT_TRUE(std::filesystem::exists(RecoveryPath));
  EXPECT_FALSE(std::filesystem::exists("levels/puzzle_1")) << "nothing is saved on its own";

  ResetHeadlessForEditor();
  PressKey(KeyEnter);  // "Bring them back"
  headless::Hover(960, 540);
  PressCtrl('s');  // not shuffled: refused, and the edits stay unsaved
  EndWhenTheScriptRunsOut();
  ASSERT_EQ(RunEditor({"."}), 0);
  EXPECT_EQ(Editor.level.picture, Picture);
  EXPECT_TRUE(HasUnsavedChanges());
  EXPECT_TRUE(std::filesystem::exists(RecoveryPath)) << "kept until saved or left";
}

TEST(KeepingLevelsTest, LeavingWithoutSavingThrowsTheEditsAway) {
  ResetHeadlessForEditor();
  TemporaryGameFolder folder;
  BuildByClicks(Picture);
  PressKey(KeyEscape);
  PressKey(KeyEnter);  // "Leave"
  ASSERT_EQ(RunEditor({"."}), 0);
  EXPECT_FALSE(std::filesystem::exists(RecoveryPath));
}

// Both files of the level are in place.
bool StoredWhole(const Outcome<StoredLevel>& stored) {
  return stored.ok() && stored->source.ok();
}

// Writes level 1 as a pair through the store, with `limit` bytes as the largest file the process
// may write (the source is far larger than the level file).
Outcome<StoredLevel> StoreWithFileSizeLimit(const LevelSource& source, rlim_t limit) {
  struct rlimit before {};
  getrlimit(RLIMIT_FSIZE, &before);
  const auto previousHandler = std::signal(SIGXFSZ, SIG_IGN);
  struct rlimit limited = before;
  limited.rlim_cur = limit;
  setrlimit(RLIMIT_FSIZE, &limited);
  Outcome<StoredLevel> result = StoreLevel(1, source, "");
  setrlimit(RLIMIT_FSIZE, &before);
  std::signal(SIGXFSZ, previousHandler);
  return result;
}

TEST(KeepingLevelsTest, AFullDiskLeavesTheOldPairAndNoTemporaryFiles) {
  TemporaryGameFolder folder;
  const LevelSource old{"Old", Picture, Start};
  ASSERT_TRUE(StoredWhole(StoreLevel(1, old, "")));
  const LevelSource changed{"New", Picture, BoardOf({{{6, 4}, 16}, {{7, 4}, 2}, {{8, 4}, 18}})};
  // Room for the level file (under 200 bytes) but not for the source.
  const Outcome<StoredLevel> result = StoreWithFileSizeLimit(changed, 400);
  EXPECT_FALSE(result.ok()) << "the level file waits for its source, so neither is written";
  EXPECT_EQ(result.reason(), "levels/puzzle_1.txt could not be written (writing: File too large)");
  const auto bytes = ReadBytes(LevelFilePath(1));
  ASSERT_TRUE(bytes);
  EXPECT_EQ(DecodeLevelFile(*bytes).value(), Start);
  EXPECT_EQ(LoadLevelSource(LevelSourcePath(1))->start, Start);
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator("levels"),
                          std::filesystem::directory_iterator()),
            2)
      << "no temporary file is left behind";
}

// A folder where one of the pair goes: the level file stands or falls first, and the source's
// failure after it reaches the author apart, since the game already plays the new level.
TEST(KeepingLevelsTest, AFailedSaveSaysWhichFileFailedAndWhy) {
  struct Case {
    const char* folderInTheWay;
    bool levelFileInPlace;
    std::string reason;
  };
  const Case cases[] = {
      {"levels/puzzle_1", false,
       "levels/puzzle_1 could not be written (replacing the old file: Is a directory)"},
      {"levels/puzzle_1.txt", true,
       "levels/puzzle_1.txt could not be written (replacing the old file: Is a directory)"},
  };
  for (const Case& c : cases) {
    TemporaryGameFolder folder;
    std::filesystem::create_directory(c.folderInTheWay);
    const Outcome<StoredLevel> stored = StoreLevel(1, {"New", Picture, Start}, "");
    EXPECT_EQ(stored.ok(), c.levelFileInPlace) << c.folderInTheWay;
    const std::string reason = stored ? stored->source.reason() : stored.reason();
    EXPECT_EQ(reason, c.reason) << c.folderInTheWay;
    EXPECT_TRUE(std::filesystem::is_directory(c.folderInTheWay)) << c.folderInTheWay;
    if (c.levelFileInPlace) {
      const auto bytes = ReadBytes(LevelFilePath(1));
      ASSERT_TRUE(bytes) << c.folderInTheWay;
      EXPECT_EQ(DecodeLevelFile(*bytes).value(), Start) << c.folderInTheWay;
    }
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator("levels"),
                            std::filesystem::directory_iterator()),
              c.levelFileInPlace ? 2 : 1)
        << c.folderInTheWay << ": no temporary file is left behind";
  }
}

// A save cut short between its two renames leaves the new level file beside the old source: the
// editor opens the level file, which the game plays, and says so.
TEST(KeepingLevelsTest, ASaveCutShortOpensTheLevelFileAndSaysSo) {
  TemporaryGameFolder folder;
  ASSERT_TRUE(StoredWhole(StoreLevel(1, {"Old", Picture, Start}, "")));
  const Board newStart = BoardOf({{{6, 4}, 16}, {{7, 4}, 2}, {{8, 4}, 18}});
  const std::vector<std::uint8_t> bytes = EncodeLevelFile(newStart);
  ASSERT_TRUE(WriteBytes(LevelFilePath(1), bytes));
  const Outcome<OpenedLevel> opened = OpenLevel(1);
  ASSERT_TRUE(opened.ok()) << opened.reason();
  ASSERT_TRUE(opened->level);
  EXPECT_EQ(StartOf(*opened->level), newStart);
  EXPECT_NE(opened->note.find("opened the level file, which the game plays"), std::string::npos);
}

// A level a friend sent, in either form, from a folder outside the game folder: opened by path,
// saved as the game's next level, which the game then loads as it loads its own.
TEST(KeepingLevelsTest, ALevelFromAnyPathIsAddedAsTheNextLevel) {
  TemporaryFolder elsewhere;
  const std::string sourcePath = elsewhere.File("from a friend.txt");
  const std::string levelPath = elsewhere.File("puzzle_9");
  std::ofstream(sourcePath) << FormatLevelText({"Friendly", Picture, Start});
  ASSERT_TRUE(WriteBytes(levelPath, EncodeLevelFile(Start)));

  ResetHeadlessForEditor();
  TemporaryGameFolder folder;
  PressCtrl('s');
  PressKey(KeyEscape);
  ASSERT_EQ(RunEditor({".", sourcePath}), 0);
  EXPECT_EQ(Editor.message, "Saved as levels/puzzle_1");
  const Outcome<LevelSource> saved = LoadLevelSource("levels/puzzle_1.txt");
  ASSERT_TRUE(saved.ok());
  EXPECT_EQ(saved->name, "Friendly");
  EXPECT_EQ(saved->start, Start);

  // The level file form, opened with Ctrl+O by its path, becomes level 2.
  ResetHeadlessForEditor();
  PressCtrl('o');
  TypeLine(levelPath);
  headless::Hover(960, 540);
  PressCtrl('s');
  PressKey(KeyEscape);
  ASSERT_EQ(RunEditor({"."}), 0);
  EXPECT_EQ(Editor.message, "Saved as levels/puzzle_2");
  EXPECT_EQ(LevelCount, 2);
  const auto bytes = ReadBytes(LevelFilePath(2));
  ASSERT_TRUE(bytes);
  EXPECT_EQ(DecodeLevelFile(*bytes).value(), Start);
}

}  // namespace
