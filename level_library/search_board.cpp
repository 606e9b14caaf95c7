// search_board.cpp: sets up a level's nodes, neighbours and piece kinds for the searches.
#include "level_library/search_board.h"

#include <map>

// Turns a board into index tables for a search: each node's neighbours are looked up through a
// cell-to-node table, missing neighbours become closed arms, and equal piece masks merge into
// counted kinds.
SearchBoard MakeSearchBoard(const Board& board) {
  SearchBoard search;
  search.nodes = NodeCells(board);
  search.neighbour = NodeNeighbours(search.nodes);
  for (const std::array<int, 6>& around : search.neighbour) {
    int closed = 0;
    for (std::size_t d = 0; d < around.size(); ++d) {
      // A node with no neighbours at all ends with 63, all six arms closed.
      closed |= around[d] < 0 ? ArmBits[d] : 0;
    }
    search.closed.push_back(closed);
  }
  // The ordered map yields kinds smallest first: masks 5, 3, 5 become kinds 3, 5 with counts 1, 2.
  std::map<int, int> kinds;
  for (int mask : PieceMasks(board)) {
    ++kinds[mask];
    ++search.pieces;
  }
  for (const auto& [mask, count] : kinds) {
    search.kinds.push_back(mask);
    search.counts.push_back(count);
  }
  search.freeNodes = static_cast<int>(search.nodes.size()) - search.pieces;
  return search;
}

std::vector<std::array<int, 6>> NodeNeighbours(const std::vector<GridCell>& nodes) {
  std::array<int, GridCells> index;
  index.fill(-1);
  for (std::size_t n = 0; n < nodes.size(); ++n) {
    index[static_cast<std::size_t>(CellIndex(nodes[n]))] = static_cast<int>(n);
  }
  std::vector<std::array<int, 6>> neighbours;
  for (const GridCell& cell : nodes) {
    std::array<int, 6> around{};
    for (std::size_t d = 0; d < ArmBits.size(); ++d) {
      const GridCell next = ArmNeighbour(cell, ArmBits[d]);
      // An edge node's arm can point off the lattice, so that test must come before the table
      // lookup.
      around[d] = OnLattice(next) ? index[static_cast<std::size_t>(CellIndex(next))] : -1;
    }
    neighbours.push_back(around);
  }
  return neighbours;
}
