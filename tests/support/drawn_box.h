// drawn_box.h: the bounding box of what was drawn in a framebuffer, to check where a thing landed.
#pragma once

#include <cstdint>
#include <optional>
#include <ostream>

#include "model/screen_geometry.h"
#include "platform/raster/image.h"

// The box moved by (dx, dy), its right and bottom edges pushed out by `grow` more.
inline PixelBox Moved(const PixelBox& box, std::int64_t dx, std::int64_t dy,
                      std::int64_t grow = 0) {
  return {box.left + dx, box.top + dy, box.right + dx + grow, box.bottom + dy + grow};
}

std::ostream& operator<<(std::ostream& out, const PixelBox& box);

// Rows `top` to `bottom` of the image (clamped to it); colours are 0xRRGGBB, alpha ignored.
// The box of the pixels whose colour differs from `background`, if any.
std::optional<PixelBox> BoxDifferingFrom(const Image& image, std::uint32_t background,
                                         std::int64_t top, std::int64_t bottom);
// The box of the pixels of exactly `colour`, if any.
std::optional<PixelBox> BoxOfColour(const Image& image, std::uint32_t colour, std::int64_t top,
                                    std::int64_t bottom);
