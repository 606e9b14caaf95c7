// drawn_box.cpp: bounding boxes of drawn pixels.
#include "tests/support/drawn_box.h"

#include <algorithm>

namespace {

// Finds the smallest box around the pixels in a band of rows whose colour passes a test. Both
// public searches go through BoxWhere and differ only in the lambda they pass. An empty result
// means that no pixel in the band matched.
template <typename Wanted>
std::optional<PixelBox> BoxWhere(const Image& image, std::int64_t top, std::int64_t bottom,
                                 Wanted wanted) {
  std::optional<PixelBox> box;
  // Both bounds are inclusive. A top of -10 starts at row 0, and a bottom past the image stops at
  // its last row.
  for (std::int64_t y = std::max<std::int64_t>(top, 0); y <= bottom && y < image.height; ++y) {
    for (std::int64_t x = 0; x < image.width; ++x) {
      // Without alpha, 0xFF285A8C compares equal to 0x285A8C.
      const std::uint32_t rgb =
          image.pixels[static_cast<std::size_t>(y * image.width + x)] & 0xFFFFFFu;
      if (!wanted(rgb)) {
        continue;
      }
      if (!box) {
        box = PixelBox{x, y, x, y};
      }
      box = PixelBox{std::min(box->left, x), std::min(box->top, y), std::max(box->right, x),
                     std::max(box->bottom, y)};
    }
  }
  return box;
}

}  // namespace

std::ostream& operator<<(std::ostream& out, const PixelBox& box) {
  return out << "(" << box.left << ", " << box.top << ")-(" << box.right << ", " << box.bottom
             << ")";
}

std::optional<PixelBox> BoxDifferingFrom(const Image& image, std::uint32_t background,
                                         std::int64_t top, std::int64_t bottom) {
  return BoxWhere(image, top, bottom,
                  [background](std::uint32_t rgb) { return rgb != background; });
}

std::optional<PixelBox> BoxOfColour(const Image& image, std::uint32_t colour, std::int64_t top,
                                    std::int64_t bottom) {
  return BoxWhere(image, top, bottom, [colour](std::uint32_t rgb) { return rgb == colour; });
}
