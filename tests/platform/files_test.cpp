// files_test.cpp: the game's single open file: little-endian integers, zeros past the end,
// truncation.
#include <gtest/gtest.h>

#include "platform/headless/headless.h"
#include "platform/platform.h"
#include "test_files.h"
#include "tests/support/process_limits.h"

namespace {

class FilesTest : public ::testing::Test {
 protected:
  void TearDown() override { headless::Reset(); }
  TemporaryFolder folder;
};

}  // namespace

TEST_F(FilesTest, WrittenIntegersReadBackLittleEndian) {
  const std::string path = folder.File("progress");
  ASSERT_TRUE(CreateFileForWriting(path));
  WriteInt32LittleEndian(3);
  WriteInt32LittleEndian(-1);
  WriteInt32LittleEndian(-2147483647 - 1);
  CloseFile();
  EXPECT_EQ(ReadBytes(path),
            (std::vector<std::uint8_t>{3, 0, 0, 0, 0xFF, 0xFF, 0xFF, 0xFF, 0, 0, 0, 0x80}));
  ASSERT_TRUE(OpenFileForReading(path));
  EXPECT_EQ(ReadInt32LittleEndian(), 3);
  EXPECT_EQ(ReadInt32LittleEndian(), -1);
  EXPECT_EQ(ReadInt32LittleEndian(), -2147483647 - 1);
  EXPECT_EQ(ReadInt32LittleEndian(), 0);  // past the end
  CloseFile();
}

TEST_F(FilesTest, ReadsPastTheEndGiveZero) {
  struct Case {
    std::vector<std::uint8_t> bytes;
    std::int32_t firstInteger;
  };
  const Case cases[] = {
      {{}, 0},
      {{0xFF}, 0xFF},  // the bytes present are the low-order bytes
      {{0xFF, 0x01}, 0x01FF},
      {{0x01, 0x02, 0x03}, 0x030201},
      {{0xFE, 0xFF, 0xFF, 0xFF}, -2},
  };
  for (const Case& c : cases) {
    const std::string path = folder.File("short");
    WriteBytes(path, c.bytes);
    ASSERT_TRUE(OpenFileForReading(path));
    EXPECT_EQ(ReadInt32LittleEndian(), c.firstInteger) << c.bytes.size() << " bytes";
    EXPECT_EQ(ReadSignedByte(), 0);
    EXPECT_EQ(ReadInt32LittleEndian(), 0);
  }
}

TEST_F(FilesTest, SignedBytesAreSignExtended) {
  const std::string path = folder.File("level");
  WriteBytes(path, {0x01, 0x7F, 0x80, 0xFF, 0x02});
  ASSERT_TRUE(OpenFileForReading(path));
  EXPECT_EQ(ReadSignedByte(), 1);
  EXPECT_EQ(ReadSignedByte(), 127);
  EXPECT_EQ(ReadSignedByte(), -128);
  EXPECT_EQ(ReadSignedByte(), -1);
  EXPECT_EQ(ReadSignedByte(), 2);
  EXPECT_EQ(ReadSignedByte(), 0);
}

TEST_F(FilesTest, CreatingTruncatesAnExistingFile) {
  const std::string path = folder.File("progress");
  WriteBytes(path, {9, 9, 9, 9, 9, 9, 9, 9});
  ASSERT_TRUE(CreateFileForWriting(path));
  WriteInt32LittleEndian(7);
  CloseFile();
  EXPECT_EQ(ReadBytes(path), (std::vector<std::uint8_t>{7, 0, 0, 0}));
}

TEST_F(FilesTest, TheOldFileStaysUntilTheWrittenOneIsClosed) {
  const std::string path = folder.File("progress");
  WriteBytes(path, {3, 0, 0, 0});
  ASSERT_TRUE(CreateFileForWriting(path));
  WriteInt32LittleEndian(4);
  // A game killed here leaves the old value in place.
  EXPECT_EQ(ReadBytes(path), (std::vector<std::uint8_t>{3, 0, 0, 0}));
  EXPECT_TRUE(CloseFile());
  EXPECT_EQ(ReadBytes(path), (std::vector<std::uint8_t>{4, 0, 0, 0}));
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder.Path()), {}), 1)
      << "the temporary file is gone";
  EXPECT_EQ(LastWriteFailure(), "");
}

// Every failure keeps what the path held and leaves no temporary file behind.
TEST_F(FilesTest, AFailedWriteKeepsTheOldFile) {
  struct Case {
    std::string name;
    std::string path;
    rlim_t sizeLimit;  // bytes a file may grow to; RLIM_INFINITY for none
    std::string failure;
  };
  std::filesystem::create_directory(folder.Path() / "a folder");
  WriteBytes(folder.File("progress"), {3, 0, 0, 0});
  const Case cases[] = {
      {"a full disk after two bytes", folder.File("progress"), 2, "writing: File too large"},
      {"a full disk before the first byte", folder.File("progress"), 0, "writing: File too large"},
      {"a folder in the file's place", folder.File("a folder"), RLIM_INFINITY,
       "replacing the old file: Is a directory"},
      {"no folder to write in", folder.File("absent/progress"), RLIM_INFINITY,
       "creating: No such file or directory"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    bool created = false;
    bool closed = false;
    {
      FileSizeLimit limit(c.sizeLimit);
      created = CreateFileForWriting(c.path);
      WriteInt32LittleEndian(0x01020304);
      closed = CloseFile();
    }
    EXPECT_FALSE(created && closed);
    EXPECT_EQ(LastWriteFailure(), c.failure);
    EXPECT_EQ(ReadBytes(folder.File("progress")), (std::vector<std::uint8_t>{3, 0, 0, 0}));
    EXPECT_TRUE(std::filesystem::is_directory(folder.Path() / "a folder"));
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder.Path()), {}), 2)
        << "only the old file and the folder are left";
  }
}

TEST_F(FilesTest, OpeningAnotherFileClosesTheFirst) {
  const std::string written = folder.File("written");
  const std::string other = folder.File("other");
  WriteBytes(other, {5, 0, 0, 0});
  ASSERT_TRUE(CreateFileForWriting(written));
  WriteInt32LittleEndian(1);
  ASSERT_TRUE(OpenFileForReading(other));
  WriteInt32LittleEndian(2);  // goes nowhere: the open file is read-only now
  EXPECT_EQ(ReadInt32LittleEndian(), 5);
  CloseFile();
  EXPECT_EQ(ReadBytes(written), (std::vector<std::uint8_t>{1, 0, 0, 0}));
  EXPECT_EQ(ReadBytes(other), (std::vector<std::uint8_t>{5, 0, 0, 0}));
}

TEST_F(FilesTest, MissingFilesAndFoldersDoNotOpen) {
  EXPECT_FALSE(OpenFileForReading(folder.File("absent")));
  EXPECT_EQ(ReadInt32LittleEndian(), 0);
  EXPECT_FALSE(OpenFileForReading(folder.Path().string()));
  EXPECT_FALSE(CreateFileForWriting(folder.File("no-such-folder/progress")));
  WriteInt32LittleEndian(1);  // with no file open, nothing happens
}

TEST_F(FilesTest, BackslashesAreFolderSeparators) {
  std::filesystem::create_directory(folder.Path() / "levels");
  WriteBytes(folder.File("levels/level"), {4, 0, 0, 0});
  ASSERT_TRUE(OpenFileForReading(folder.Path().string() + "\\levels\\level"));
  EXPECT_EQ(ReadInt32LittleEndian(), 4);
}
