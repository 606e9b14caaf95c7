// editor_text.cpp: centred lines of text with a shadow.
#include "editor/editor_text.h"

#include "frame_parts/screen_layout.h"
#include "screens/text_button.h"

void DrawCentredLine(int fontId, const std::string& text, std::int64_t top, Rgb colour) {
  const std::int64_t x = ScreenLayout.ScreenWidth / 2 - RoundedHalfWidth(TextWidth(fontId, text));
  DrawText(fontId, x + 2, top + 2, text, Rgb{0, 0, 0});
  DrawText(fontId, x, top, text, colour);
}
