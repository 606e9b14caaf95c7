// atomic_file_test.cpp: the one file writer: the old content stays until the new is complete, a
// failure names its step and leaves nothing behind, and two files are written as a pair.
#include "platform/system/atomic_file.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>

#include "test_files.h"
#include "tests/support/process_limits.h"

namespace {

std::vector<std::uint8_t> Bytes(const std::string& text) {
  return {text.begin(), text.end()};
}

std::ptrdiff_t EntriesIn(const std::filesystem::path& folder) {
  return std::distance(std::filesystem::directory_iterator(folder), {});
}

TEST(AtomicFileTest, TheOldContentStaysUntilTheNewIsPutInPlace) {
  TemporaryFolder folder;
  const std::string path = folder.File("level");
  WriteBytes(path, Bytes("old"));
  const Outcome<PreparedFile> prepared = PrepareFile(path, "new content");
  ASSERT_TRUE(prepared) << prepared.reason();
  // A program killed here leaves the old content, and the new one complete under its own name.
  EXPECT_EQ(ReadBytes(path), Bytes("old"));
  EXPECT_EQ(prepared->temporary, path + "." + std::to_string(getpid()) + ".new");
  EXPECT_EQ(ReadBytes(prepared->temporary), Bytes("new content"));
  ASSERT_TRUE(PutInPlace(*prepared));
  EXPECT_EQ(ReadBytes(path), Bytes("new content"));
  EXPECT_EQ(EntriesIn(folder.Path()), 1) << "the temporary file is gone";
}

// The temporary name is predictable: a link planted there, or a file left by an earlier process of
// the same number, is replaced, and nothing is written where the link pointed.
TEST(AtomicFileTest, ALinkAtTheTemporaryNameIsReplacedNotFollowed) {
  TemporaryFolder folder;
  const std::string path = folder.File("level");
  const std::string elsewhere = folder.File("elsewhere");
  WriteBytes(elsewhere, Bytes("keep"));
  const std::string temporary = path + "." + std::to_string(getpid()) + ".new";
  std::filesystem::create_symlink(elsewhere, temporary);
  const Outcome<> written = WriteFileAtomically(path, "new content");
  ASSERT_TRUE(written) << written.reason();
  EXPECT_EQ(ReadBytes(path), Bytes("new content"));
  EXPECT_EQ(ReadBytes(elsewhere), Bytes("keep"));
  EXPECT_FALSE(std::filesystem::is_symlink(path));
  EXPECT_EQ(EntriesIn(folder.Path()), 2) << "the level and the link's old target, nothing else";
}

TEST(AtomicFileTest, ANewFileTakesTheUsualModeLessTheUmask) {
  TemporaryFolder folder;
  const mode_t before = umask(027);
  const Outcome<> written = WriteFileAtomically(folder.File("made"), "x");
  umask(before);
  ASSERT_TRUE(written) << written.reason();
  struct stat status {};
  ASSERT_EQ(stat(folder.File("made").c_str(), &status), 0);
  EXPECT_EQ(status.st_mode & 0777, 0640u);
}

// Every failure keeps what the path held, says which step failed, and leaves no temporary file.
TEST(AtomicFileTest, AFailedWriteKeepsTheOldFile) {
  struct Case {
    std::string name;
    std::string file;
    rlim_t sizeLimit;  // bytes a file may grow to; RLIM_INFINITY for none
    std::string failure;
  };
  TemporaryFolder folder;
  std::filesystem::create_directory(folder.Path() / "a folder");
  WriteBytes(folder.File("progress"), {3, 0, 0, 0});
  const Case cases[] = {
      {"a full disk after two bytes", "progress", 2, "writing: File too large"},
      {"a full disk before the first byte", "progress", 0, "writing: File too large"},
      {"a folder in the file's place", "a folder", RLIM_INFINITY,
       "replacing the old file: Is a directory"},
      {"no folder to write in", "absent/progress", RLIM_INFINITY,
       "creating: No such file or directory"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Outcome<> written;
    {
      FileSizeLimit limit(c.sizeLimit);
      written = WriteFileAtomically(folder.File(c.file), "\x04\x03\x02\x01");
    }
    EXPECT_FALSE(written);
    EXPECT_EQ(written.reason(), c.failure);
    EXPECT_EQ(ReadBytes(folder.File("progress")), (std::vector<std::uint8_t>{3, 0, 0, 0}));
    EXPECT_TRUE(std::filesystem::is_directory(folder.Path() / "a folder"));
    EXPECT_EQ(EntriesIn(folder.Path()), 2) << "only the old file and the folder are left";
  }
}

// The editor's pair: a level file and its source. A full disk while preparing the second leaves
// both old files; once both are prepared, putting them in place needs no room.
TEST(AtomicFileTest, TwoFilesAreWrittenAsAPair) {
  TemporaryFolder folder;
  const std::string level = folder.File("puzzle_1");
  const std::string source = folder.File("puzzle_1.txt");
  WriteBytes(level, Bytes("old level"));
  WriteBytes(source, Bytes("old source"));
  {
    const Outcome<PreparedFile> first = PrepareFile(level, "new level");
    ASSERT_TRUE(first);
    Outcome<PreparedFile> second = Outcome<PreparedFile>::Failed("not tried");
    {
      FileSizeLimit limit(12);
      second = PrepareFile(source, std::string(100, 's'));
    }
    EXPECT_EQ(second.reason(), "writing: File too large");
    Discard(*first);
  }
  EXPECT_EQ(ReadBytes(level), Bytes("old level"));
  EXPECT_EQ(ReadBytes(source), Bytes("old source"));
  EXPECT_EQ(EntriesIn(folder.Path()), 2);

  const Outcome<PreparedFile> first = PrepareFile(level, "new level");
  const Outcome<PreparedFile> second = PrepareFile(source, "new source");
  ASSERT_TRUE(first && second);
  {
    FileSizeLimit limit(0);
    EXPECT_TRUE(PutInPlace(*first));
    EXPECT_TRUE(PutInPlace(*second));
  }
  EXPECT_EQ(ReadBytes(level), Bytes("new level"));
  EXPECT_EQ(ReadBytes(source), Bytes("new source"));
  EXPECT_EQ(EntriesIn(folder.Path()), 2);
}

TEST(AtomicFileTest, AWriteLeftUnpreparedTakesItsTemporaryFileWithIt) {
  TemporaryFolder folder;
  WriteBytes(folder.File("progress"), {3, 0, 0, 0});
  {
    Outcome<FileWrite> write = FileWrite::Begin(folder.File("progress"));
    ASSERT_TRUE(write);
    write->Append("\x04");
    EXPECT_EQ(EntriesIn(folder.Path()), 2) << "the temporary file exists from the start";
    FileWrite moved = std::move(*write);
  }
  EXPECT_EQ(ReadBytes(folder.File("progress")), (std::vector<std::uint8_t>{3, 0, 0, 0}));
  EXPECT_EQ(EntriesIn(folder.Path()), 1);
}

}  // namespace
