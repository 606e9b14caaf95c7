// solver.cpp: depth-first search over nodes, most constrained node first, pieces grouped by mask.
//
// A piece on a node is complete when each of its arms finds the partner arm next door, so in a
// solution every edge between two nodes is either linked from both ends or from neither, and no arm
// points at a position without a node. Filling one node fixes, for each neighbour, whether that
// neighbour's arm toward it must exist; the search always continues at the node with the fewest
// remaining choices. Pieces with equal masks are one kind with a count, so identical pieces never
// yield the same arrangement twice.
#include "level_library/solver.h"

#include <array>
#include <utility>

#include "model/board_geometry.h"

#include "level_library/search_board.h"
#include "level_library/search_watch.h"

namespace {

constexpr int Empty = 0;

struct Search {
  std::vector<GridCell> nodes;
  std::vector<std::array<int, 6>> neighbour;  // per node and arm direction: node index or -1
  std::vector<int> kinds;                     // distinct masks
  std::vector<int> counts;                    // pieces left per kind
  int freeLeft = 0;
  std::vector<int> placed;  // per node: -1 unfilled, 0 left free, else mask
  int limit = 0;
  SolveResult result;
  SearchWatch watch{nullptr};

  // Counts one piece (or gap) tried; false when the search must stop for its control.
  bool Step() {
    ++result.explored;
    return watch.Go(result.explored);
  }

  // The arms that node `n` must and must not have, given its filled and missing neighbours.
  void Constraint(int n, int& fixedBits, int& requiredBits) const {
    fixedBits = 0;
    requiredBits = 0;
    for (int d = 0; d < 6; ++d) {
      const int bit = ArmBits[d];
      const int other = neighbour[n][d];
      if (other < 0) {
        fixedBits |= bit;
      } else if (placed[other] >= 0) {
        fixedBits |= bit;
        if ((placed[other] & PartnerBit(bit)) != 0) {
          requiredBits |= bit;
        }
      }
    }
  }

  int Choices(int fixedBits, int requiredBits) const {
    int choices = (requiredBits == 0 && freeLeft > 0) ? 1 : 0;
    for (std::size_t k = 0; k < kinds.size(); ++k) {
      if (counts[k] > 0 && (kinds[k] & fixedBits) == requiredBits) {
        ++choices;
      }
    }
    return choices;
  }

  // Returns false when the search should stop.
  bool Fill(int filled) {
    if (filled == static_cast<int>(nodes.size())) {
      RecordArrangement(result, nodes, placed);
      return result.solutions < limit;
    }
    int best = -1;
    int bestChoices = 1 << 30;
    int bestFixed = 0;
    int bestRequired = 0;
    for (int n = 0; n < static_cast<int>(nodes.size()); ++n) {
      if (placed[n] >= 0) {
        continue;
      }
      int fixedBits = 0;
      int requiredBits = 0;
      Constraint(n, fixedBits, requiredBits);
      const int choices = Choices(fixedBits, requiredBits);
      if (choices < bestChoices) {
        best = n;
        bestChoices = choices;
        bestFixed = fixedBits;
        bestRequired = requiredBits;
        if (choices == 0) {
          return true;  // a node nothing fits: dead end
        }
      }
    }
    if (bestRequired == 0 && freeLeft > 0) {
      if (!Step()) {
        return false;
      }
      placed[best] = Empty;
      --freeLeft;
      const bool go = Fill(filled + 1);
      ++freeLeft;
      placed[best] = -1;
      if (!go) {
        return false;
      }
    }
    for (std::size_t k = 0; k < kinds.size(); ++k) {
      if (counts[k] == 0 || (kinds[k] & bestFixed) != bestRequired) {
        continue;
      }
      if (!Step()) {
        return false;
      }
      placed[best] = kinds[k];
      --counts[k];
      const bool go = Fill(filled + 1);
      ++counts[k];
      placed[best] = -1;
      if (!go) {
        return false;
      }
    }
    return true;
  }
};

}  // namespace

SolveResult SolveLevel(const Board& board, int limit, SearchControl* control) {
  Search search;
  search.limit = limit;
  search.watch = SearchWatch(control);
  SearchBoard set = MakeSearchBoard(board);
  search.nodes = std::move(set.nodes);
  search.neighbour = std::move(set.neighbour);
  search.kinds = std::move(set.kinds);
  search.counts = std::move(set.counts);
  search.freeLeft = set.freeNodes;
  search.placed.assign(search.nodes.size(), -1);
  if (limit > 0) {
    const bool stopped = !search.Fill(0);
    search.result.end = search.watch.End();
    search.result.stoppedAtLimit = stopped && search.result.end == SearchEnd::Finished;
  }
  search.watch.Publish(search.result.explored);
  return search.result;
}

void RecordArrangement(SolveResult& result, const std::vector<GridCell>& nodes,
                       const std::vector<int>& placed) {
  ++result.solutions;
  if (result.found.size() < 4) {
    Board board;
    for (std::size_t n = 0; n < nodes.size(); ++n) {
      board[nodes[n]] = placed[n];
    }
    result.found.push_back(board);
  }
}
