// editor_script.h: input scripts that drive the whole editor on the headless backend.
#pragma once

#include <string>
#include <vector>

#include "tools/levels/board.h"

// A fresh headless screen of 1920 x 1080 with a frame limit that stops a stuck editor.
void ResetHeadlessForEditor();
// A left click (press, then release in the next frame) at the centre of a grid position: on an
// empty position it adds a node.
void ClickCell(Cell cell);
// A left click 40 px from a node's centre toward arm `bit`: toggles that arm.
void ClickArm(Cell cell, int bit);
void RightClickCell(Cell cell);
// Builds `picture` on an empty board: a node on every node cell, then each piece's arms.
void BuildByClicks(const Board& picture);
void PressKey(int key);
void PressCtrl(int key);
// A board from (column, row, value) entries, value FreeNode or a piece's mask.
struct CellValue {
  Cell cell;
  int value;
};
Board BoardOf(const std::vector<CellValue>& cells);
