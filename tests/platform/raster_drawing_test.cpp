// raster_drawing_test.cpp: exact pixels of the CPU drawing primitives, clipping and blending.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <functional>
#include <limits>
#include <set>
#include <utility>

#include "platform/raster/draw.h"

namespace {

// Checks the CPU drawing primitives pixel by pixel on images small enough to work out by hand. The
// usual path is to fill an image with one colour, draw into it, and then compare its pixels or
// collect those that no longer hold the fill. The blend test fixes the rounding, and its result of
// 36 for grey 111 over grey 22 at alpha 41 is what the line and text tests expect too. The view
// tests use the same draw on a plain image as their reference.
constexpr Rgb Fill{22, 22, 22};
constexpr Rgb Stripe{111, 111, 111};
// The two ends of the 64-bit range make plain sums and differences of coordinates overflow, so the
// clipping cases that use them fail if a primitive computes before it clips.
constexpr std::int64_t Huge = std::numeric_limits<std::int64_t>::max();
constexpr std::int64_t HugeNegative = std::numeric_limits<std::int64_t>::min();

// Pixels lie row after row, so (x, y) is at y * width + x. Nothing checks the range: the caller
// keeps x and y inside the image.
std::uint32_t At(const Image& image, std::int64_t x, std::int64_t y) {
  return image.pixels[static_cast<std::size_t>(y * image.width + x)];
}

Image Filled(std::int64_t width, std::int64_t height, Rgb colour) {
  Image image = MakeImage(width, height);
  ClearImage(image, colour);
  return image;
}

// The pixels of an image that differ from a fill colour.
std::set<std::pair<std::int64_t, std::int64_t>> ChangedPixels(const Image& image, Rgb fill) {
  std::set<std::pair<std::int64_t, std::int64_t>> changed;
  for (std::int64_t y = 0; y < image.height; ++y) {
    for (std::int64_t x = 0; x < image.width; ++x) {
      if (At(image, x, y) != PackOpaque(fill)) {
        changed.insert({x, y});
      }
    }
  }
  return changed;
}

}  // namespace

TEST(RasterBlend, TruncatesPerChannel) {
  // (22 * 214 + 111 * 41) / 255 = 9259 / 255 = 36.3
  EXPECT_EQ(BlendPixel(PackOpaque(Fill), PackOpaque(Stripe), 41), PackOpaque({36, 36, 36}));
  // (22 * 127 + 200 * 128) / 255 = 111.3, (22 * 127 + 100 * 128) / 255 = 61.2, 2794 / 255 = 10.96
  EXPECT_EQ(BlendPixel(PackOpaque(Fill), PackOpaque({200, 100, 0}), 128),
            PackOpaque({111, 61, 10}));
  // The ends of the alpha range must be exact: 255 gives the new colour and 0 keeps the old one,
  // with no rounding loss.
  EXPECT_EQ(BlendPixel(PackOpaque(Fill), PackOpaque(Stripe), 255), PackOpaque(Stripe));
  EXPECT_EQ(BlendPixel(PackOpaque(Fill), PackOpaque(Stripe), 0), PackOpaque(Fill));
}

TEST(RasterDisc, RadiusTwoCoversTwentyOnePixelsInRowsOfThreeAndFive) {
  Image image = Filled(9, 9, {});
  DrawImageDisc(image, 4, 4, 2, {255, 255, 255});
  const auto changed = ChangedPixels(image, {});
  EXPECT_EQ(changed.size(), 21u);
  // The widths add up to 3 + 5 + 5 + 5 + 3 = 21. Rows 0, 1, 7 and 8 lie more than 2 from the
  // centre row 4 and stay empty.
  const std::int64_t expectedRowWidths[9] = {0, 0, 3, 5, 5, 5, 3, 0, 0};
  for (std::int64_t y = 0; y < 9; ++y) {
    std::int64_t width = 0;
    for (std::int64_t x = 0; x < 9; ++x) {
      width += changed.count({x, y});
    }
    EXPECT_EQ(width, expectedRowWidths[y]) << "row " << y;
  }
  // Rows are centred: the short rows span x 3..5.
  EXPECT_TRUE(changed.count({3, 2}) && changed.count({5, 2}) && !changed.count({2, 2}));
}

// Clipping must only drop pixels, never move them. For the centre (9, 9), row 8 keeps x 7 and 8 of
// its five pixels and row 7 keeps x 8 of its three, which makes 3. In the last case the disc's
// rightmost point is the lowest 64-bit number plus the highest, which is -1, so it ends one column
// left of the image. Squaring such a radius would not fit in 64 bits.
TEST(RasterDisc, SmallAndClippedDiscs) {
  struct Case {
    std::int64_t centreX, centreY, radius;
    std::size_t expectedPixels;
  };
  const Case cases[] = {
      {4, 4, 0, 1},      // a single pixel
      {4, 4, -1, 0},     // nothing
      {0, 0, 2, 8},      // a quarter: rows of 3, 3, 2
      {-3, 4, 2, 0},     // entirely off the left edge
      {9, 9, 2, 3},      // just past the corner: (8, 8), (7, 8) and (8, 7)
      {4, 4, Huge, 81},  // covers everything
      {HugeNegative, Huge, Huge, 0},
  };
  for (const Case& c : cases) {
    Image image = Filled(9, 9, {});
    DrawImageDisc(image, c.centreX, c.centreY, c.radius, {255, 255, 255});
    EXPECT_EQ(ChangedPixels(image, {}).size(), c.expectedPixels)
        << "centre " << c.centreX << "," << c.centreY << " radius " << c.radius;
  }
}

TEST(RasterLine, IncludesBothEndsAndBlendsEachPixelOnce) {
  struct Case {
    std::int64_t x0, y0, x1, y1;
    std::size_t expectedPixels;
  };
  // Every case expects the longer of the two distances plus one: from (0, 0) to (5, 10) that is 10
  // + 1 = 11 pixels. All ends lie inside the 16 x 16 image, so clipping plays no part.
  const Case cases[] = {
      {2, 5, 12, 5, 11},   // horizontal
      {5, 2, 5, 12, 11},   // vertical
      {0, 0, 10, 10, 11},  // diagonal
      {10, 0, 0, 10, 11},  // other diagonal
      {0, 0, 5, 10, 11},   // slope 1:2, one pixel per row
      {0, 0, 10, 5, 11},   // slope 2:1, one pixel per column
      {3, 3, 3, 3, 1},     // a point
  };
  // 41-alpha stripe grey over the screen fill gives 36 once; twice would give less.
  const std::uint32_t blendedOnce = PackOpaque({36, 36, 36});
  for (const Case& c : cases) {
    // Each line is drawn from both ends, since the order of the ends must change neither the count
    // nor the blending.
    for (const bool reversed : {false, true}) {
      Image image = Filled(16, 16, Fill);
      if (reversed) {
        DrawImageLine(image, c.x1, c.y1, c.x0, c.y0, Stripe, 41);
      } else {
        DrawImageLine(image, c.x0, c.y0, c.x1, c.y1, Stripe, 41);
      }
      const auto changed = ChangedPixels(image, Fill);
      EXPECT_EQ(changed.size(), c.expectedPixels)
          << c.x0 << "," << c.y0 << " " << c.x1 << "," << c.y1;
      // The count alone would accept a line shifted by a pixel, so both ends are looked up as
      // well.
      EXPECT_TRUE(changed.count({c.x0, c.y0}) && changed.count({c.x1, c.y1}));
      for (const auto& [x, y] : changed) {
        EXPECT_EQ(At(image, x, y), blendedOnce) << x << "," << y;
      }
    }
  }
}

// This slope passes between pixel centres, so a choice that depended on direction would show as
// different images. The line spans 15 rows and 5 columns, which gives one pixel in each of 16
// rows.
TEST(RasterLine, ReverseCoversTheSamePixelsAndStaysNearTheTrueLine) {
  Image forward = Filled(16, 16, {});
  Image backward = Filled(16, 16, {});
  DrawImageLine(forward, 1, 0, 6, 15, Stripe, 255);
  DrawImageLine(backward, 6, 15, 1, 0, Stripe, 255);
  EXPECT_EQ(forward.pixels, backward.pixels);
  const auto changed = ChangedPixels(forward, {});
  EXPECT_EQ(changed.size(), 16u);
  for (const auto& [x, y] : changed) {
    // The true line is x = 1 + y / 3; the pixel chosen is at most half a pixel away.
    EXPECT_LE(std::abs(3 * (x - 1) - y), 1) << x << "," << y;
  }
}

TEST(RasterLine, OpaqueWritesTheColour) {
  Image image = Filled(4, 4, Fill);
  DrawImageLine(image, 0, 1, 3, 1, {200, 100, 50}, 255);
  EXPECT_EQ(At(image, 2, 1), PackOpaque({200, 100, 50}));
  // The pixel just below the line shows that it is one pixel thick.
  EXPECT_EQ(At(image, 2, 2), PackOpaque(Fill));
}

TEST(RasterLine, ClipsAnyCoordinates) {
  struct Case {
    std::int64_t x0, y0, x1, y1;
    std::size_t expectedPixels;
  };
  // A clipped line must keep the pixels the full line would have. The distance between the two
  // ends of the number range does not fit in a signed 64-bit value, and walking the long diagonal
  // pixel by pixel would take two million million steps, so the cases call for clipping before
  // stepping.
  const Case cases[] = {
      {-5, 3, 20, 3, 10},              // crosses the whole row
      {HugeNegative, 5, Huge, 5, 10},  // the same, from the ends of the number range
      {5, HugeNegative, 5, Huge, 10},  // a whole column
      {-1000000000000, -1000000000000, 1000000000000, 1000000000000, 10},  // the main diagonal
      {HugeNegative, HugeNegative, HugeNegative, Huge, 0},                 // far to the left
      {20, 20, 30, 40, 0},  // beyond the bottom right
      {-3, 0, 0, 3, 1},     // only its end (0, 3) is inside
  };
  for (const Case& c : cases) {
    Image image = Filled(10, 10, {});
    DrawImageLine(image, c.x0, c.y0, c.x1, c.y1, Stripe, 255);
    EXPECT_EQ(ChangedPixels(image, {}).size(), c.expectedPixels)
        << c.x0 << "," << c.y0 << " " << c.x1 << "," << c.y1;
  }
}

// The source pixel 0 has no alpha, yet the opaque blit writes it as opaque black. Target column 0
// lies left of the offset and keeps the fill.
TEST(RasterBlit, OpaqueCopiesTransparentPixelsAsBlack) {
  Image source = MakeImage(2, 1);
  source.pixels = {0u, PackOpaque({255, 0, 0})};
  Image target = Filled(3, 1, Fill);
  BlitOpaque(target, source, 1, 0);
  EXPECT_EQ(target.pixels, (std::vector<std::uint32_t>{PackOpaque(Fill), PackOpaque({}),
                                                       PackOpaque({255, 0, 0})}));
}

// The same kind of source pixel leaves the target alone here. At alpha 255 the other pixel is
// copied as it is, and at 128 it gives the values worked out in the blend test.
TEST(RasterBlit, BlendedLeavesTransparentPixelsOut) {
  Image source = MakeImage(2, 1);
  source.pixels = {0u, PackOpaque({200, 100, 0})};
  Image copied = Filled(2, 1, Fill);
  BlitBlended(copied, source, 0, 0, 255);
  EXPECT_EQ(copied.pixels,
            (std::vector<std::uint32_t>{PackOpaque(Fill), PackOpaque({200, 100, 0})}));
  Image blended = Filled(2, 1, Fill);
  BlitBlended(blended, source, 0, 0, 128);
  EXPECT_EQ(blended.pixels,
            (std::vector<std::uint32_t>{PackOpaque(Fill), PackOpaque({111, 61, 10})}));
}

TEST(RasterBlit, ClipsAtEveryEdge) {
  // A 4 x 3 source whose pixels are all different.
  Image source = MakeImage(4, 3);
  for (std::size_t index = 0; index < source.pixels.size(); ++index) {
    // Red runs from 10 to 21 with green and blue 0, so no source pixel equals another or the fill,
    // and a copy shifted by one pixel is noticed.
    source.pixels[index] = PackOpaque({static_cast<std::uint8_t>(10 + index), 0, 0});
  }
  // The first four offsets leave a part of the source at each corner: (-2, -1) shows source
  // columns 2 and 3 of rows 1 and 2 at the target's top left. The next four miss by exactly one
  // pixel, one at each side.
  const std::pair<std::int64_t, std::int64_t> offsets[] = {{-2, -1},
                                                           {3, 4},
                                                           {-3, 3},
                                                           {4, -2},
                                                           {5, 0},
                                                           {0, 5},
                                                           {-4, 0},
                                                           {0, -3},
                                                           {HugeNegative, HugeNegative},
                                                           {Huge, Huge},
                                                           {HugeNegative, 0},
                                                           {0, Huge}};
  for (const auto& [offsetX, offsetY] : offsets) {
    for (const bool opaque : {true, false}) {
      Image target = Filled(5, 5, Fill);
      if (opaque) {
        BlitOpaque(target, source, offsetX, offsetY);
      } else {
        BlitBlended(target, source, offsetX, offsetY, 255);
      }
      for (std::int64_t y = 0; y < 5; ++y) {
        for (std::int64_t x = 0; x < 5; ++x) {
          // Compared without subtracting the offsets, which could overflow.
          const bool covered = x >= offsetX && y >= offsetY && offsetX > x - 4 && offsetY > y - 3;
          // The source is read only where it covers the pixel, which keeps both differences within
          // its 4 x 3 size even for the extreme offsets.
          const std::uint32_t expected =
              covered ? At(source, x - offsetX, y - offsetY) : PackOpaque(Fill);
          EXPECT_EQ(At(target, x, y), expected) << "offset " << offsetX << "," << offsetY;
        }
      }
    }
  }
}

TEST(RasterText, CoverageBlendsTheColourByItsAlpha) {
  Image coverage = MakeImage(3, 1);
  // The top byte is the coverage, and 0x29 is 41. It acts as the blend alpha for the text colour,
  // so the three pixels keep the fill, blend to 36 and take the full colour.
  coverage.pixels = {0x00FFFFFFu, 0x29FFFFFFu, 0xFFFFFFFFu};  // coverage 0, 41, 255
  Image target = Filled(4, 1, Fill);
  BlendCoverage(target, coverage, 1, 0, Stripe);
  EXPECT_EQ(target.pixels,
            (std::vector<std::uint32_t>{PackOpaque(Fill), PackOpaque(Fill),
                                        PackOpaque({36, 36, 36}), PackOpaque(Stripe)}));
}

// Drawing into memory whose rows lie further apart than their width (a locked texture's): each
// primitive leaves the same pixels as on an image of the view's size, and never touches the
// memory between the rows.
TEST(RasterView, EveryPrimitiveDrawsWithinTheRowsOfAWiderStride) {
  constexpr std::int64_t Width = 12, Height = 9, Stride = 15;
  constexpr std::uint32_t Untouched = 0x5A5A5A5Au;
  Image sprite = MakeImage(5, 4);
  for (std::size_t index = 0; index < sprite.pixels.size(); ++index) {
    sprite.pixels[index] = index % 3 == 0 ? 0u : OpaqueAlpha | static_cast<std::uint32_t>(index);
  }
  Image coverage = MakeImage(6, 2);
  std::fill(coverage.pixels.begin(), coverage.pixels.end(), 0x80FFFFFFu);
  // The draws are placed to cross the view's edges. The opaque blit at column 9 is 5 wide and
  // would reach columns 12 and 13, which lie between the rows. A write at column -2 of row 6 would
  // land at 6 * 15 - 2 = 88, which is column 13 of row 5.
  const std::pair<const char*, std::function<void(PixelView)>> draws[] = {
      {"clear", [](PixelView target) { ClearImage(target, Stripe); }},
      {"opaque blit", [&](PixelView target) { BlitOpaque(target, sprite, 9, -1); }},
      {"blended blit", [&](PixelView target) { BlitBlended(target, sprite, -2, 6, 41); }},
      {"line", [](PixelView target) { DrawImageLine(target, -3, 2, 20, 7, Stripe, 41); }},
      {"steep line", [](PixelView target) { DrawImageLine(target, 11, -4, 10, 12, Stripe, 255); }},
      {"disc",
       [](PixelView target) {
         DrawImageDisc(target, 11, 4, 2, {255, 255, 255});
       }},
      {"text", [&](PixelView target) { BlendCoverage(target, coverage, 8, 8, Stripe); }},
  };
  for (const auto& [name, draw] : draws) {
    Image expected = Filled(Width, Height, Fill);
    draw(expected);
    Image memory = MakeImage(Stride, Height);
    std::fill(memory.pixels.begin(), memory.pixels.end(), Untouched);
    // The view points into memory, which must outlive it and keep its size. Memory is an image as
    // wide as the stride, so At can read the gap columns too.
    const PixelView view{memory.pixels.data(), Width, Height, Stride};
    ClearImage(view, Fill);
    draw(view);
    for (std::int64_t y = 0; y < Height; ++y) {
      for (std::int64_t x = 0; x < Stride; ++x) {
        const std::uint32_t want = x < Width ? At(expected, x, y) : Untouched;
        ASSERT_EQ(At(memory, x, y), want) << name << " at " << x << ", " << y;
      }
    }
  }
}

// The image has a size but an empty pixel list. The drawing calls take it through the same
// conversion to a view, so they must find it empty and write nothing, rather than trust the width
// and height.
TEST(RasterView, AnImageWithoutItsPixelsIsNothingToDrawOn) {
  Image sizeOnly;
  sizeOnly.width = 1920;
  sizeOnly.height = 1080;
  EXPECT_TRUE(PixelView(sizeOnly).Empty());
  ClearImage(sizeOnly, Stripe);
  DrawImageLine(sizeOnly, 0, 0, 100, 100, Stripe, 255);
  DrawImageDisc(sizeOnly, 5, 5, 2, Stripe);
  EXPECT_TRUE(sizeOnly.pixels.empty());
}
