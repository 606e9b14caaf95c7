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

bool ToggleLink(Board& board, GridCell cell, int bit) {
  const GridCell other = ArmNeighbour(cell, bit);
  if (!OnLattice(cell) || !OnLattice(other) || board[cell] == NoNode || board[other] == NoNode) {
    return false;
  }
  const int partner = static_cast<int>(PartnerBit(bit));
  const bool linked = (board[cell] & bit) != 0 && (board[other] & partner) != 0;
  if (linked) {
    board[cell] ^= bit;
    board[other] ^= partner;
  } else {
    board[cell] |= bit;
    board[other] |= partner;
  }
  return true;
}

bool RemoveAt(Board& board, GridCell cell) {
  if (!OnLattice(cell) || board[cell] == NoNode) {
    return false;
  }
  board[cell] = board[cell] > 0 ? FreeNode : NoNode;
  return true;
}
