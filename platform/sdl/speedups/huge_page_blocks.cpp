// huge_page_blocks.cpp: SDL's memory functions, with screen-sized blocks on transparent huge pages.
#include "platform/sdl/speedups/huge_page_blocks.h"

#include <SDL.h>
#include <malloc.h>
#include <sys/mman.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <cstring>

namespace {

constexpr std::size_t HugePageBytes = std::size_t{2} << 20;

std::size_t RoundUp(std::size_t value, std::size_t step) {
  return (value + step - 1) / step * step;
}

// A block of `size` bytes from the C library, starting on a huge-page boundary and advised for
// huge pages over whole pages. It stays the C library's own block: whoever ends up freeing it,
// SDL or a library SDL handed it to (Xlib frees the window image SDL allocates where the display
// offers no shared memory), frees it with the C library's free.
void* AllocateLargeBlock(std::size_t size) {
  const std::size_t length = RoundUp(size, HugePageBytes);
  if (length < size) {
    return nullptr;
  }
  void* block = nullptr;
  if (posix_memalign(&block, HugePageBytes, length) != 0) {
    return nullptr;
  }
  madvise(block, length, MADV_HUGEPAGE);  // advice only: ordinary pages still work
  return block;
}

void* SdlMalloc(std::size_t size) {
  return size >= HugePageBytes ? AllocateLargeBlock(size) : std::malloc(size);
}

void* SdlCalloc(std::size_t count, std::size_t size) {
  if (size != 0 && count > SIZE_MAX / size) {
    return nullptr;
  }
  if (count * size < HugePageBytes) {
    return std::calloc(count, size);
  }
  // The C library may hand back memory it had before: zeroed here, on its huge pages.
  void* block = AllocateLargeBlock(count * size);
  if (block) {
    std::memset(block, 0, count * size);
  }
  return block;
}

void SdlFree(void* pointer) {
  std::free(pointer);
}

void* SdlRealloc(void* pointer, std::size_t size) {
  if (!pointer || size < HugePageBytes) {
    return std::realloc(pointer, size);
  }
  // A block that grows to a large one (or moves between large ones) is moved onto huge pages.
  void* moved = AllocateLargeBlock(size);
  if (!moved) {
    return nullptr;
  }
  std::memcpy(moved, pointer, std::min(malloc_usable_size(pointer), size));
  std::free(pointer);
  return moved;
}

}  // namespace

void UseHugePagesForLargeSdlBlocks() {
  SDL_SetMemoryFunctions(SdlMalloc, SdlCalloc, SdlRealloc, SdlFree);
}
