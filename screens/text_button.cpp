// text_button.cpp: draws a centred menu entry and tests it against this frame's input.
#include "screens/text_button.h"

#include "frame_parts/asset_catalogue.h"
#include "frame_parts/input_sample.h"
#include "frame_parts/screen_layout.h"

namespace {
constexpr Rgb FaceColour{255, 255, 255};
}  // namespace

bool TextButton(const std::string& label, std::int64_t top, Rgb hoverColour) {
  const std::int64_t height = TextHeight(FontId::Large, label);
  const std::int64_t half = RoundedHalfWidth(TextWidth(FontId::Large, label));
  const std::int64_t middle = ScreenLayout.ScreenWidth / 2;
  // Strict on all four sides: with middle 400, half 50, top 300 and height 40, x from 351 to 449
  // and y from 301 to 339 count.
  const bool hovered = FrameInput.MouseX > middle - half && FrameInput.MouseX < middle + half &&
                       FrameInput.MouseY > top && FrameInput.MouseY < top + height;
  DrawShadowedText(FontId::Large, middle - half, top, label, hovered ? hoverColour : FaceColour);
  // Tests the held state, not a fresh press, so it stays true each frame the button is down here;
  // callers return on the first true.
  return hovered && FrameInput.LeftHeld;
}
