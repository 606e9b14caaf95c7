// huge_page_blocks_test.cpp: SDL's memory functions keep every block whole, whichever side of the
// huge-page threshold it starts and ends on.
#include "platform/sdl/speedups/huge_page_blocks.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <cstddef>
#include <cstdint>
#include <cstdlib>

namespace {

constexpr std::size_t HugePage = std::size_t{2} << 20;
// This is 8,294,400 bytes, almost four huge pages but not a whole number of them, so the end of
// the block falls inside a page.
constexpr std::size_t ScreenBytes = std::size_t{1920} * 1080 * 4;

class HugePageBlocksTest : public ::testing::Test {
 protected:
  // Runs before the first test of a suite, so that every block in these tests comes from the
  // replaced functions. The derived resize suite inherits it and calls it again, so a repeated
  // call must do no harm.
  static void SetUpTestSuite() { UseHugePagesForLargeSdlBlocks(); }
};

// Byte i holds the low eight bits of i * 7 + 3: 3, 10, 17 and so on, with byte 37 wrapping from
// 262 to 6. The pattern repeats every 256 bytes, so bytes moved by any other distance show up as
// damage.
void FillWithPattern(void* block, std::size_t size) {
  auto* bytes = static_cast<unsigned char*>(block);
  for (std::size_t i = 0; i < size; ++i) {
    bytes[i] = static_cast<unsigned char>(i * 7 + 3);
  }
}

// The index of the first byte that lost the pattern, or `size` when all kept it.
std::size_t FirstDamagedByte(const void* block, std::size_t size) {
  const auto* bytes = static_cast<const unsigned char*>(block);
  for (std::size_t i = 0; i < size; ++i) {
    if (bytes[i] != static_cast<unsigned char>(i * 7 + 3)) {
      return i;
    }
  }
  return size;
}

TEST_F(HugePageBlocksTest, AScreenSizedBlockStartsOnAHugePageAndIsWholeAndWritable) {
  void* block = SDL_malloc(ScreenBytes);
  ASSERT_NE(block, nullptr);
  EXPECT_EQ(reinterpret_cast<std::uintptr_t>(block) % HugePage, 0u);
  FillWithPattern(block, ScreenBytes);
  EXPECT_EQ(FirstDamagedByte(block, ScreenBytes), ScreenBytes);
  SDL_free(block);
}

// SDL hands some blocks to other libraries, which free them with the C library's free: Xlib frees
// the window image SDL allocates where the display offers no shared memory.
TEST_F(HugePageBlocksTest, ALargeBlockIsOneTheCLibraryFrees) {
  void* block = SDL_malloc(ScreenBytes);
  ASSERT_NE(block, nullptr);
  FillWithPattern(block, ScreenBytes);
  std::free(block);
  // Allocating the same size again after the C library's free shows that the heap still hands out
  // a whole, writable block.
  void* again = SDL_malloc(ScreenBytes);
  ASSERT_NE(again, nullptr);
  FillWithPattern(again, ScreenBytes);
  EXPECT_EQ(FirstDamagedByte(again, ScreenBytes), ScreenBytes);
  SDL_free(again);
}

TEST_F(HugePageBlocksTest, ALargeZeroedBlockIsZero) {
  auto* block = static_cast<unsigned char*>(SDL_calloc(ScreenBytes / 4, 4));
  ASSERT_NE(block, nullptr);
  // Counts every non-zero byte instead of stopping at the first, so a failure shows how much of
  // the block was dirty.
  std::size_t nonZero = 0;
  for (std::size_t i = 0; i < ScreenBytes; ++i) {
    nonZero += block[i] != 0;
  }
  EXPECT_EQ(nonZero, 0u);
  SDL_free(block);
}

TEST_F(HugePageBlocksTest, AnOverflowingZeroedRequestIsRefused) {
  // The product of count and size does not fit in size_t. A block of the wrapped size would be
  // smaller than the caller believes, so the answer must be null.
  EXPECT_EQ(SDL_calloc(SIZE_MAX / 2, 4), nullptr);
}

// Both sizes are in bytes. The name becomes part of the test's name, so it may hold only letters,
// digits and underscores.
struct Resize {
  const char* name;
  std::size_t from;
  std::size_t to;
};

class HugePageResizeTest : public HugePageBlocksTest,
                           public ::testing::WithParamInterface<Resize> {};

TEST_P(HugePageResizeTest, KeepsTheBytesBothSizesShare) {
  const Resize resize = GetParam();
  void* block = SDL_malloc(resize.from);
  ASSERT_NE(block, nullptr);
  FillWithPattern(block, resize.from);
  void* resized = SDL_realloc(block, resize.to);
  ASSERT_NE(resized, nullptr);
  // Only the smaller of the two sizes survives a resize: going from 300000 bytes to a screen-sized
  // block keeps 300000, and shrinking to 4096 keeps 4096.
  const std::size_t shared = resize.from < resize.to ? resize.from : resize.to;
  EXPECT_EQ(FirstDamagedByte(resized, shared), shared);
  // Alignment is promised only from the threshold of 2,097,152 bytes up, so results of 50000 or
  // 4096 bytes are not checked for it.
  if (resize.to >= HugePage) {
    EXPECT_EQ(reinterpret_cast<std::uintptr_t>(resized) % HugePage, 0u);
  }
  // The whole new size is usable.
  FillWithPattern(resized, resize.to);
  EXPECT_EQ(FirstDamagedByte(resized, resize.to), resize.to);
  SDL_free(resized);
}

// The cases stay on either side of the threshold and cross it both ways. HugePage itself already
// counts as large, and HugePage + 1 needs one byte of a second page.
INSTANTIATE_TEST_SUITE_P(
    Cases, HugePageResizeTest,
    ::testing::Values(Resize{"small_to_small", 1000, 50000},
                      Resize{"small_to_large", 300000, ScreenBytes},
                      Resize{"large_to_larger", HugePage, ScreenBytes},
                      Resize{"large_to_smaller_large", ScreenBytes, HugePage + 1},
                      Resize{"large_to_small", ScreenBytes, 4096}),
    [](const ::testing::TestParamInfo<Resize>& resizeCase) { return resizeCase.param.name; });

TEST_F(HugePageBlocksTest, ResizingNothingAllocatesAndFreeingNothingIsHarmless) {
  void* block = SDL_realloc(nullptr, ScreenBytes);
  ASSERT_NE(block, nullptr);
  FillWithPattern(block, ScreenBytes);
  EXPECT_EQ(FirstDamagedByte(block, ScreenBytes), ScreenBytes);
  SDL_free(block);
  SDL_free(nullptr);
}

}  // namespace
