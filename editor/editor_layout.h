// editor_layout.h: where the editor's lines stand: the status, message and working lines at the
// top, the key help at the bottom, each kept off the pieces of the safe area.
//
// On displays as tall as the reference display and up, both blocks lie clear of the safe area's
// rows. On smaller ones the safe area's rows fill the screen's height, so a block that the pointer
// comes near moves to the other block's side, out of the way of the piece being edited.
#pragma once

#include <cstdint>

inline constexpr int EditorHelpLines = 3;

struct EditorTextPlaces {
  // Tops of the three top lines: status, message, working.
  std::int64_t status = 0;
  std::int64_t message = 0;
  std::int64_t working = 0;
  // Tops of the help lines, first to last.
  std::int64_t help[EditorHelpLines] = {};
};

// The places for this display (its screen layout and board geometry) with the pointer at height
// `pointerY`.
EditorTextPlaces PlaceEditorText(std::int64_t pointerY);

// The top and bottom pixel rows the safe area's pieces may cover on this display.
struct PixelRows {
  std::int64_t top = 0;
  std::int64_t bottom = 0;
};
PixelRows SafeAreaRows();
