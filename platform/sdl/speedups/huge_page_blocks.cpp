// huge_page_blocks.cpp: SDL's memory functions, with screen-sized blocks on transparent huge pages.
#include "platform/sdl/speedups/huge_page_blocks.h"

#include <SDL.h>
#include <malloc.h>
#include <sys/mman.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <mutex>
#include <unordered_map>

namespace {

constexpr std::size_t HugePageBytes = std::size_t{2} << 20;

struct LargeBlock {
  std::size_t requested = 0;  // what the caller asked for, for realloc's copy
  std::size_t mapped = 0;     // the mapping's length, a whole number of huge pages
};

// Every block handed out from its own mapping, by its address. SDL may free from any thread. The
// table is never destroyed, so that a block freed late in the process's exit is still found.
std::mutex LargeBlocksLock;
std::unordered_map<void*, LargeBlock>& LargeBlocks = *new std::unordered_map<void*, LargeBlock>;

std::uintptr_t RoundUp(std::uintptr_t value, std::uintptr_t step) {
  return (value + step - 1) / step * step;
}

// Maps `size` bytes (zeroed, as fresh anonymous memory is) starting on a huge-page boundary: one
// huge page more is mapped, and what lies outside the aligned stretch is given back at once.
void* MapLargeBlock(std::size_t size) {
  const std::size_t length = RoundUp(size, HugePageBytes);
  void* mapping = mmap(nullptr, length + HugePageBytes, PROT_READ | PROT_WRITE,
                       MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
  if (mapping == MAP_FAILED) {
    return nullptr;
  }
  const auto first = reinterpret_cast<std::uintptr_t>(mapping);
  const std::uintptr_t start = RoundUp(first, HugePageBytes);
  const std::uintptr_t end = start + length;
  if (start > first) {
    munmap(mapping, start - first);
  }
  if (first + length + HugePageBytes > end) {
    munmap(reinterpret_cast<void*>(end), first + length + HugePageBytes - end);
  }
  void* block = reinterpret_cast<void*>(start);
  madvise(block, length, MADV_HUGEPAGE);  // advice only: ordinary pages still work
  const std::scoped_lock lock(LargeBlocksLock);
  LargeBlocks[block] = {size, length};
  return block;
}

// The large block at `pointer`, taken out of the table; a requested size of 0 when it is not one.
LargeBlock TakeLargeBlock(void* pointer) {
  const std::scoped_lock lock(LargeBlocksLock);
  const auto found = LargeBlocks.find(pointer);
  if (found == LargeBlocks.end()) {
    return {};
  }
  const LargeBlock block = found->second;
  LargeBlocks.erase(found);
  return block;
}

void* SdlMalloc(std::size_t size) {
  return size >= HugePageBytes ? MapLargeBlock(size) : std::malloc(size);
}

void* SdlCalloc(std::size_t count, std::size_t size) {
  if (size != 0 && count > SIZE_MAX / size) {
    return nullptr;
  }
  return count * size >= HugePageBytes ? MapLargeBlock(count * size) : std::calloc(count, size);
}

void SdlFree(void* pointer) {
  if (!pointer) {
    return;
  }
  if (const LargeBlock block = TakeLargeBlock(pointer); block.mapped != 0) {
    munmap(pointer, block.mapped);
  } else {
    std::free(pointer);
  }
}

void* SdlRealloc(void* pointer, std::size_t size) {
  if (!pointer) {
    return SdlMalloc(size);
  }
  std::size_t oldSize = 0;
  {
    const std::scoped_lock lock(LargeBlocksLock);
    const auto found = LargeBlocks.find(pointer);
    if (found != LargeBlocks.end()) {
      oldSize = found->second.requested;
    }
  }
  if (oldSize == 0 && size < HugePageBytes) {
    return std::realloc(pointer, size);
  }
  // A block moves between the C library and its own mapping, or between mappings.
  void* moved = SdlMalloc(size);
  if (!moved) {
    return nullptr;
  }
  const std::size_t kept = oldSize != 0 ? oldSize : malloc_usable_size(pointer);
  std::memcpy(moved, pointer, std::min(kept, size));
  SdlFree(pointer);
  return moved;
}

}  // namespace

void UseHugePagesForLargeSdlBlocks() {
  SDL_SetMemoryFunctions(SdlMalloc, SdlCalloc, SdlRealloc, SdlFree);
}
