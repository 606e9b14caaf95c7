// huge_pages.cpp: advice for huge pages under a picture's storage.
#include "platform/raster/huge_pages.h"

#include <sys/mman.h>

#include <atomic>
#include <cstddef>

namespace {

// Set on the main thread, read by the decoders on the pictures' worker threads.
std::atomic<bool> Advised{false};

constexpr std::uintptr_t HugePageBytes = std::uintptr_t{2} << 20;

}  // namespace

void AdviseHugePagesForPictures(bool on) {
  Advised.store(on);
}

void AdviseHugePages(std::vector<std::uint32_t>& pixels) {
  if (!Advised.load()) {
    return;
  }
  const auto first = reinterpret_cast<std::uintptr_t>(pixels.data());
  const std::uintptr_t end = first + pixels.capacity() * sizeof(std::uint32_t);
  const std::uintptr_t start = (first + HugePageBytes - 1) / HugePageBytes * HugePageBytes;
  const std::uintptr_t stop = end / HugePageBytes * HugePageBytes;
  if (stop > start) {
    // Advice only: where the kernel offers no huge pages, the pages stay as they were.
    madvise(reinterpret_cast<void*>(start), stop - start, MADV_HUGEPAGE);
  }
}
