// replay_main.cpp: runs a fuzz target over files and folders of inputs without libFuzzer, so the
// normal build replays the seeds and every input that once crashed.
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <vector>

#include "fuzz/fuzz_target.h"

namespace {

int ReplayFile(const std::filesystem::path& path) {
  std::ifstream file(path, std::ios::binary);
  if (!file) {
    std::fprintf(stderr, "cannot read %s\n", path.c_str());
    std::exit(1);
  }
  const std::vector<char> bytes((std::istreambuf_iterator<char>(file)),
                                std::istreambuf_iterator<char>());
  LLVMFuzzerTestOneInput(reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size());
  return 1;
}

}  // namespace

int main(int argc, char** argv) {
  // Some targets work in a folder of their own: name the inputs before it is entered.
  std::vector<std::filesystem::path> inputs;
  for (int index = 1; index < argc; ++index) {
    inputs.push_back(std::filesystem::absolute(argv[index]));
  }
  LLVMFuzzerInitialize(&argc, &argv);
  int replayed = 0;
  for (const std::filesystem::path& path : inputs) {
    if (std::filesystem::is_directory(path)) {
      for (const auto& entry : std::filesystem::recursive_directory_iterator(path)) {
        if (entry.is_regular_file()) {
          replayed += ReplayFile(entry.path());
        }
      }
    } else {
      replayed += ReplayFile(path);
    }
  }
  std::printf("replayed %d inputs\n", replayed);
  // A replay that finds nothing to run has tested nothing.
  return replayed > 0 ? 0 : 1;
}
