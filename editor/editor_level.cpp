// editor_level.cpp: adding and removing nodes and pieces, and toggling arms, on the picture.
#include "editor/editor_level.h"

const Board& StartOf(const EditorLevel& level) {
  return level.start ? *level.start : level.picture;
}

bool AddNode(Board& board, GridCell cell) {
  if (!OnLattice(cell) || board[cell] != NoNode) {
    return false;
  }
  board[cell] = FreeNode;
  return true;
}

bool ToggleArm(Board& board, GridCell cell, int bit) {
  if (!OnLattice(cell) || board[cell] == NoNode) {
    return false;
  }
  // A free node holds 0, so its first arm is the piece itself; no arms left is a free node again.
  board[cell] ^= bit;
  return true;
}

bool RemoveAt(Board& board, GridCell cell) {
  if (!OnLattice(cell) || board[cell] == NoNode) {
    return false;
  }
  board[cell] = board[cell] > 0 ? FreeNode : NoNode;
  return true;
}
