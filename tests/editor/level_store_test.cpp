// The editor opening a level whose files are not regular files: a FIFO reads as no file, without
// waiting for a writer, and a file far too large for a level is refused unread.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>

#include "editor/level_store.h"
#include "tests/support/game_folder.h"
#include "tests/support/hostile_files.h"

namespace {

struct Case {
  const char* name;
  std::function<void()> make;
  bool opensALevel;
  const char* errorPart;  // nullptr: no error
};

}  // namespace

TEST(LevelStoreTest, OnlyRegularFilesOfALevelsSizeAreRead) {
  const auto levelFile = [] {
    WriteBytes("levels/puzzle_1", LevelFileBytes({{4, 3}, {5, 3}}, {{4, 3, 2}, {5, 3, 16}}));
  };
  const Case cases[] = {
      {"source and level file are FIFOs",
       [] {
         MakeFifo("levels/puzzle_1.txt");
         MakeFifo("levels/puzzle_1");
       },
       false, nullptr},
      {"source is a FIFO beside a level file",
       [levelFile] {
         MakeFifo("levels/puzzle_1.txt");
         levelFile();
       },
       true, nullptr},
      {"source of 2 MiB", [] { MakeSparseFile("levels/puzzle_1.txt", {'#'}, 2 << 20); }, false,
       "levels/puzzle_1.txt: cannot read"},
      {"level file of 2 MiB", [] { MakeSparseFile("levels/puzzle_1", {1}, 2 << 20); }, false,
       "levels/puzzle_1: cannot be read"},
  };
  for (const Case& c : cases) {
    TemporaryGameFolder folder;
    std::filesystem::create_directories("levels");
    c.make();
    const Outcome<OpenedLevel> opened = OpenLevel(1);
    EXPECT_EQ(opened.ok(), c.errorPart == nullptr) << c.name << ": " << opened.reason();
    EXPECT_EQ(opened.ok() && opened->level.has_value(), c.opensALevel) << c.name;
    if (c.errorPart) {
      EXPECT_NE(opened.reason().find(c.errorPart), std::string::npos)
          << c.name << ": " << opened.reason();
    }
  }
}
