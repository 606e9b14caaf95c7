// search_board.h: the one board representation that the level searches share: the proof of
// uniqueness, the effort solver and the person-like grader.
#pragma once

#include <array>
#include <vector>

#include "level_library/board.h"

// A level's nodes and the pieces to place on them, set up once for a search. Nodes are in
// level-file order; identical pieces are one kind with a count; free nodes are the nodes left over.
struct SearchBoard {
  std::vector<GridCell> nodes;
  // Per node and arm direction (ArmBits order): the index of the node it leads to, or -1.
  std::vector<std::array<int, 6>> neighbour;
  // Per node: the arms (as a LinkMask) that lead to no node, which no piece there may have.
  std::vector<int> closed;
  std::vector<int> kinds;   // the distinct piece masks, smallest first
  std::vector<int> counts;  // copies of each kind
  int freeNodes = 0;        // nodes - pieces: the nodes left without a piece
  int pieces = 0;
};

SearchBoard MakeSearchBoard(const Board& board);

// For each node, in the order given, the index of the node each arm direction (ArmBits order)
// leads to, or -1 where it leads to no node.
std::vector<std::array<int, 6>> NodeNeighbours(const std::vector<GridCell>& nodes);
