// editor_script.h: input scripts that drive the whole editor on the headless backend.
#pragma once

#include <string>
#include <vector>

#include "level_library/board.h"
#include "platform/headless/headless.h"

// A fresh headless screen of 1920 x 1080 with a frame limit that stops a stuck editor. Each
// search ends within the frame that started it (every present waits for it), so that a script's
// next step sees its outcome; a test of the editor while it searches turns that off with
// headless::SetFrameObserver(nullptr).
// The script starts with one idle frame, in which a search started on opening a level ends.
void ResetHeadlessForEditor();
// Calls `observer` at every present, after the frame's search (if any) has ended.
void ObserveEditorFrames(headless::FrameObserver observer);
// A left click (press, then release in the next frame) at the centre of a grid position: on an
// empty position it adds a node.
void ClickCell(GridCell cell);
// A left click 40 px from a node's centre toward arm `bit`: toggles that arm.
void ClickArm(GridCell cell, int bit);
void RightClickCell(GridCell cell);
// Builds `picture` on an empty board: a node on every node cell, then each piece's arms.
void BuildByClicks(const Board& picture);
void PressKey(int key);
// Text typed into a prompt, then Enter.
void TypeLine(const std::string& text);
void PressCtrl(int key);
// A board from (column, row, value) entries, value FreeNode or a piece's mask.
struct CellValue {
  GridCell cell;
  int value;
};
Board BoardOf(const std::vector<CellValue>& cells);
