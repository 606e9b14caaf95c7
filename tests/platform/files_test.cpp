// files_test.cpp: the game's single open file: little-endian integers, zeros past the end,
// truncation.
#include <gtest/gtest.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <string>
#include <vector>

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
  ASSERT_TRUE(CloseWrittenFile());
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
  ASSERT_TRUE(CloseWrittenFile());
  EXPECT_EQ(ReadBytes(path), (std::vector<std::uint8_t>{7, 0, 0, 0}));
}

TEST_F(FilesTest, TheOldFileStaysUntilTheWrittenOneIsClosed) {
  const std::string path = folder.File("progress");
  WriteBytes(path, {3, 0, 0, 0});
  ASSERT_TRUE(CreateFileForWriting(path));
  WriteInt32LittleEndian(4);
  // A game killed here leaves the old value in place.
  EXPECT_EQ(ReadBytes(path), (std::vector<std::uint8_t>{3, 0, 0, 0}));
  const Outcome<> closed = CloseWrittenFile();
  EXPECT_TRUE(closed.ok());
  EXPECT_EQ(closed.reason(), "");
  EXPECT_EQ(ReadBytes(path), (std::vector<std::uint8_t>{4, 0, 0, 0}));
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder.Path()), {}), 1)
      << "the temporary file is gone";
}

// The writer's reason reaches the caller from the step that failed, and the old file stays; the
// writer's own test goes through every kind of failure.
TEST_F(FilesTest, AFailedWriteSaysWhyAndKeepsTheOldFile) {
  struct Case {
    const char* what;
    std::string path;
    rlim_t sizeLimit;
    bool created;  // the failure shows only when the written file is closed
    std::string reason;
  };
  std::filesystem::create_directory(folder.Path() / "a folder");
  const Case cases[] = {
      {"missing folder", folder.File("absent/progress"), RLIM_INFINITY, false,
       "creating: No such file or directory"},
      {"file too large", folder.File("progress"), 2, true, "writing: File too large"},
      {"a folder in its place", folder.File("a folder"), RLIM_INFINITY, true,
       "replacing the old file: Is a directory"},
  };
  for (const Case& c : cases) {
    WriteBytes(folder.File("progress"), {3, 0, 0, 0});
    Outcome<> written;
    {
      FileSizeLimit limit(c.sizeLimit);
      written = CreateFileForWriting(c.path);
      EXPECT_EQ(written.ok(), c.created) << c.what;
      if (written) {
        WriteInt32LittleEndian(0x01020304);
        written = CloseWrittenFile();
      }
    }
    EXPECT_FALSE(written.ok()) << c.what;
    EXPECT_EQ(written.reason(), c.reason) << c.what;
    EXPECT_EQ(ReadBytes(folder.File("progress")), (std::vector<std::uint8_t>{3, 0, 0, 0}))
        << c.what;
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder.Path()), {}), 2)
        << c.what << ": no temporary file is left";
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
  EXPECT_FALSE(CreateFileForWriting(folder.File("no-such-folder/progress")).ok());
  WriteInt32LittleEndian(1);  // with no file open, nothing happens
}

TEST_F(FilesTest, FifosAndSocketsReadAsMissingWithoutWaiting) {
  // Opening a FIFO that no one writes to would wait for a writer for good; a socket cannot be
  // opened at all. Both read as absent, and the failure says that something stands there.
  const std::string fifo = folder.File("fifo");
  ASSERT_EQ(mkfifo(fifo.c_str(), 0644), 0);
  const std::string socketPath = folder.File("socket");
  const int listening = socket(AF_UNIX, SOCK_STREAM, 0);
  sockaddr_un address{};
  address.sun_family = AF_UNIX;
  socketPath.copy(address.sun_path, sizeof address.sun_path - 1);
  ASSERT_EQ(bind(listening, reinterpret_cast<sockaddr*>(&address), sizeof address), 0);
  for (int round = 0; round < 2; ++round) {
    EXPECT_FALSE(OpenFileForReading(fifo));
    OpenedFileFailure failure = LastOpenFailure();
    EXPECT_TRUE(failure.found && !failure.refused);
    EXPECT_EQ(failure.reason, "not a regular file");
    EXPECT_EQ(ReadInt32LittleEndian(), 0);
    EXPECT_FALSE(OpenFileForReading(socketPath));
    failure = LastOpenFailure();
    EXPECT_TRUE(failure.found && !failure.refused);
    EXPECT_EQ(failure.reason, "not a regular file");
  }
  close(listening);
}

// Only a path where nothing stands is plainly missing; what the system refuses keeps its reason,
// and a file where a folder of the path should be holds no file that could be lost.
TEST_F(FilesTest, RefusedFilesKeepTheSystemsReason) {
  const std::string loop = folder.File("loop");
  ASSERT_EQ(symlink("loop", loop.c_str()), 0);
  const std::string plain = folder.File("plain");
  ASSERT_TRUE(CreateFileForWriting(plain));
  ASSERT_TRUE(CloseWrittenFile());
  struct Case {
    std::string path;
    bool found;
    bool refused;
    std::string reason;
  };
  for (const Case& c : std::vector<Case>{
           {folder.File("absent"), false, false, ""},
           {loop, true, true, "Too many levels of symbolic links"},
           {plain + "/level", true, false, "Not a directory"},
           {folder.Path().string(), true, false, "a folder, not a file"},
       }) {
    EXPECT_FALSE(OpenFileForReading(c.path)) << c.path;
    const OpenedFileFailure failure = LastOpenFailure();
    EXPECT_EQ(failure.found, c.found) << c.path;
    EXPECT_EQ(failure.refused, c.refused) << c.path;
    EXPECT_EQ(failure.reason, c.reason) << c.path;
  }
  ASSERT_TRUE(OpenFileForReading(plain));
  EXPECT_FALSE(LastOpenFailure().found);
  CloseFile();
}

TEST_F(FilesTest, LeftoverWritesOfEndedProcessesAreRemoved) {
  // A process that has ended: a child that has been waited for.
  const pid_t ended = fork();
  ASSERT_GE(ended, 0);
  if (ended == 0) {
    _exit(0);
  }
  ASSERT_EQ(waitpid(ended, nullptr, 0), ended);
  const std::string ours = std::to_string(getpid());
  const std::string gone = std::to_string(ended);
  std::filesystem::create_directory(folder.Path() / "levels");
  const std::vector<std::string> removed = {"level." + gone + ".new"};
  const std::vector<std::string> kept = {
      "level",                       // the file itself
      "level." + ours + ".new",      // a running process's write
      "level.1.new",                 // a process that runs (init), or one not ours to judge
      "level." + gone + ".new.old",  // not our pattern
      "level.0" + gone + ".new",     // not a number we write
      "level.x" + gone + ".new",     // not a number
      "other." + gone + ".new",      // another file's
      "level..new",                  // no number
  };
  for (const std::string& name : removed) {
    WriteBytes(folder.File("levels/" + name), {7});
  }
  for (const std::string& name : kept) {
    WriteBytes(folder.File("levels/" + name), {7});
  }
  // A folder or a link of that name is never ours to remove.
  std::filesystem::create_directory(folder.Path() / "levels" / ("level." + gone + "1.new"));
  std::filesystem::create_symlink("level", folder.Path() / "levels" / ("level." + gone + "2.new"));

  RemoveLeftoverWrites(folder.Path().string() + "\\levels\\level");
  for (const std::string& name : removed) {
    EXPECT_FALSE(std::filesystem::exists(folder.File("levels/" + name))) << name;
  }
  for (const std::string& name : kept) {
    EXPECT_TRUE(std::filesystem::exists(folder.File("levels/" + name))) << name;
  }
  EXPECT_TRUE(std::filesystem::is_directory(folder.File("levels/level." + gone + "1.new")));
  EXPECT_TRUE(std::filesystem::is_symlink(folder.File("levels/level." + gone + "2.new")));
}

TEST_F(FilesTest, BackslashesAreFolderSeparators) {
  std::filesystem::create_directory(folder.Path() / "levels");
  WriteBytes(folder.File("levels/level"), {4, 0, 0, 0});
  ASSERT_TRUE(OpenFileForReading(folder.Path().string() + "\\levels\\level"));
  EXPECT_EQ(ReadInt32LittleEndian(), 4);
}
