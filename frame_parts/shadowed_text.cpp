// shadowed_text.cpp: shadowed lines of text, placed by the caller or centred on the screen.
#include "frame_parts/shadowed_text.h"

#include "frame_parts/screen_layout.h"

namespace {
constexpr Rgb ShadowColour{0, 0, 0};
}  // namespace

void DrawShadowedText(int fontId, std::int64_t x, std::int64_t top, const std::string& text,
                      Rgb colour, std::int64_t shadowOffset) {
  // The shadow goes first so that the face covers it where the two overlap.
  DrawText(fontId, x + shadowOffset, top + shadowOffset, text, ShadowColour);
  DrawText(fontId, x, top, text, colour);
}

std::int64_t RoundedHalfWidth(std::int64_t width) {
  const std::int64_t lower = width / 2;
  if (width % 2 == 0) {
    return lower;
  }
  // An odd width has its half midway between lower and lower + 1, and the even one is taken: 5
  // gives 2, 7 gives 4.
  return lower % 2 == 0 ? lower : lower + 1;
}

std::int64_t CentredTextLeft(int fontId, const std::string& text) {
  // Only the face is centred, not its shadow: on a 1920 px wide screen a 101 px text starts at 960
  // - 50 = 910.
  return ScreenLayout.ScreenWidth / 2 - RoundedHalfWidth(TextWidth(fontId, text));
}

void DrawCentredLine(int fontId, const std::string& text, std::int64_t top, Rgb colour) {
  DrawShadowedText(fontId, CentredTextLeft(fontId, text), top, text, colour);
}
