// drawn_box.h: the bounding box of what was drawn in a framebuffer, to check where a thing landed.
#pragma once

#include <cstdint>
#include <optional>
#include <ostream>

#include "platform/raster/image.h"

// Inclusive pixel bounds.
struct Box {
  std::int64_t left = 0;
  std::int64_t top = 0;
  std::int64_t right = 0;
  std::int64_t bottom = 0;

  bool operator==(const Box&) const = default;
  // The box moved by (dx, dy), its right and bottom edges pushed out by `grow` more.
  Box Moved(std::int64_t dx, std::int64_t dy, std::int64_t grow = 0) const {
    return {left + dx, top + dy, right + dx + grow, bottom + dy + grow};
  }
};

std::ostream& operator<<(std::ostream& out, const Box& box);

// Rows `top` to `bottom` of the image (clamped to it); colours are 0xRRGGBB, alpha ignored.
// The box of the pixels whose colour differs from `background`, if any.
std::optional<Box> BoxDifferingFrom(const Image& image, std::uint32_t background, std::int64_t top,
                                    std::int64_t bottom);
// The box of the pixels of exactly `colour`, if any.
std::optional<Box> BoxOfColour(const Image& image, std::uint32_t colour, std::int64_t top,
                               std::int64_t bottom);
