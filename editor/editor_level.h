// editor_level.h: the level the author is making, and the edits the mouse makes to it.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "level_library/board.h"

// One state of the level in the editor; undo and redo keep whole copies of it.
struct EditorLevel {
  std::string name = "Untitled";
  // The formed picture the author builds: nodes, and the pieces where they belong.
  Board picture;
  // The shuffled start the player gets, once the author has shuffled (or opened) one.
  std::optional<Board> start;
  // The seed the next shuffle starts from.
  std::uint32_t shuffleSeed = 1;
  bool operator==(const EditorLevel&) const = default;
};

// The board shown and saved as the player's start: the shuffled start, or the picture itself.
const Board& StartOf(const EditorLevel& level);

// Edits of the picture; each returns false when it changes nothing.
// A free node on a position of the lattice that holds none.
bool AddNode(Board& board, GridCell cell);
// Toggles arm `bit` of the piece on a node, placing a piece on a free node first; a piece left
// without arms leaves its node free.
bool ToggleArm(Board& board, GridCell cell, int bit);
// The link between a node on `cell` and its neighbour toward arm `bit`, both nodes: removes both
// arms when both are there, else adds the missing ones.
bool ToggleLink(Board& board, GridCell cell, int bit);
// Removes the piece on a node, or a free node itself.
bool RemoveAt(Board& board, GridCell cell);
