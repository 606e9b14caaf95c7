// progress_fuzz.cpp: the progress file reader over arbitrary file contents. It must give the first
// four bytes as a signed little-endian number, missing bytes as zeros, and a written value must
// read back.
#include <cstring>

#include "fuzz/fuzz_target.h"
#include "fuzz/work_folder.h"
#include "model/level_files.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  EnterWorkFolder();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  WriteWorkFile(ProgressFilePath, data, size);
  ReadProgressFile();
  std::uint8_t stored[4] = {0, 0, 0, 0};
  if (size > 0) {
    std::memcpy(stored, data, size < 4 ? size : 4);
  }
  const auto expected = static_cast<std::int32_t>(stored[0] | (std::uint32_t{stored[1]} << 8) |
                                                  (std::uint32_t{stored[2]} << 16) |
                                                  (std::uint32_t{stored[3]} << 24));
  FuzzCheck(LevelProgress == expected, "the progress file reads as its first four bytes");
  LevelProgress += 1;
  const std::int64_t written = LevelProgress;
  WriteProgressFile();
  ReadProgressFile();
  FuzzCheck(LevelProgress == static_cast<std::int32_t>(written),
            "a written progress value reads back as its low 32 bits");
  return 0;
}
