// fuzz_support.cpp: what the fuzz targets share: failing loudly, and a private working folder.
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "fuzz/fuzz_target.h"
#include "fuzz/work_folder.h"

void FuzzCheck(bool holds, const char* what) {
  if (!holds) {
    std::fprintf(stderr, "fuzz check failed: %s\n", what);
    // abort skips the atexit handlers, so the work folder of a failed check stays on disk.
    std::abort();
  }
}

void EnterWorkFolder() {
  // The static's initialiser runs on the first call only; later calls change nothing.
  static const bool entered = [] {
    std::string pattern =
        (std::filesystem::temp_directory_path() / "quorvane-fuzz-XXXXXX").string();
    // mkdtemp fills in the X's in place, so pattern names the real folder from here on.
    if (!mkdtemp(pattern.data())) {
      std::perror("mkdtemp");
      std::abort();
    }
    std::filesystem::current_path(pattern);
    std::filesystem::create_directories("levels");
    std::filesystem::create_directories("images");
    std::filesystem::create_directories("sfx");
    // The folder goes when the run ends; a crash leaves it for a look.
    std::atexit([] {
      // atexit takes a function without captures, so the folder is found again through the current
      // path. A target that changes the current path would have that other folder removed instead.
      const std::filesystem::path folder = std::filesystem::current_path();
      std::error_code ignored;
      std::filesystem::current_path(folder.parent_path(), ignored);
      std::filesystem::remove_all(folder, ignored);
    });
    return true;
  }();
  (void)entered;
}

void WriteWorkFile(const std::string& path, const std::uint8_t* data, std::size_t size) {
  std::FILE* file = std::fopen(path.c_str(), "wb");
  FuzzCheck(file != nullptr, "the work folder takes files");
  // An empty input still leaves an empty file, which fopen alone creates.
  if (size > 0) {
    FuzzCheck(std::fwrite(data, 1, size, file) == size, "the work file is written whole");
  }
  std::fclose(file);
}
