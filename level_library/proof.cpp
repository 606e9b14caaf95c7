// proof.cpp: depth-first search over nodes like the solver, with incremental constraints, bitsets
// and a counting cut.
//
// Each unfilled node keeps the arms it must have (toward a filled neighbour's arm) and the arms it
// may not have (toward a filled neighbour without one, or toward no node): together, an index
// into a table of the masks that fit, as a 64-bit set. The masks still in hand are a set too, so a
// node's choices are one AND and a popcount, and every unfilled node is checked after each
// placement.
//
// The counting cut: the arms of the pieces still in hand pointing in direction d either answer an
// arm of a filled neighbour (the unfilled nodes required to have d) or link with another piece
// still in hand, which then has the opposite arm. So, per axis, arms(d) - required(d) must equal
// arms(opposite) - required(opposite); when it does not, no completion exists.
#include "level_library/proof.h"

#include <array>
#include <bit>
#include <cstdint>
#include <utility>

#include "model/board_geometry.h"

#include "level_library/search_board.h"
#include "level_library/search_watch.h"

namespace {

using MaskSet = std::uint64_t;  // bit m: the mask m

constexpr std::array<int, 6> Opposite = {3, 4, 5, 0, 1, 2};  // direction index of the partner arm

// For each (fixed arms, required arms): the masks that have every required arm and no other fixed
// one. Indexed fixed * 64 + required.
std::array<MaskSet, 64 * 64> FittingMasks() {
  std::array<MaskSet, 64 * 64> table{};
  for (int fixed = 0; fixed < 64; ++fixed) {
    for (int required = 0; required < 64; ++required) {
      MaskSet fits = 0;
      for (int mask = 1; mask < 64; ++mask) {
        fits |= (mask & fixed) == required ? MaskSet{1} << mask : 0;
      }
      table[static_cast<std::size_t>(fixed * 64 + required)] = fits;
    }
  }
  return table;
}

const std::array<MaskSet, 64 * 64> Fitting = FittingMasks();

struct Proof {
  std::vector<GridCell> nodes;
  std::vector<std::array<int, 6>> neighbour;  // per node and direction: node index or -1
  std::vector<int> fixed;                     // per node: arms already decided
  std::vector<int> required;                  // per node: arms it must have
  std::vector<int> placed;                    // per node: -1 unfilled, 0 free, else mask
  std::array<int, 64> count{};                // pieces in hand per mask
  MaskSet inHand = 0;                         // masks with count > 0
  MaskSet several = 0;                        // masks with count > 1
  int freeLeft = 0;
  std::array<int, 6> arms{};      // arms of the pieces in hand, per direction
  std::array<int, 6> demanded{};  // unfilled nodes required to have an arm, per direction
  int limit = 0;
  SolveResult result;
  SearchWatch watch{nullptr};

  MaskSet Fits(int n) const {
    return Fitting[static_cast<std::size_t>(fixed[n] * 64 + required[n])] & inHand;
  }

  bool CountsBalance() const {
    for (int d = 0; d < 3; ++d) {
      const int here = arms[d] - demanded[d];
      if (here < 0 || here != arms[d + 3] - demanded[d + 3]) {
        return false;
      }
    }
    return true;
  }

  void Place(int n, int mask) {
    placed[n] = mask;
    for (int d = 0; d < 6; ++d) {
      if ((required[n] >> d & 1) != 0) {
        --demanded[d];
      }
      const int other = neighbour[n][d];
      if (other < 0 || placed[other] >= 0) {
        continue;
      }
      const int back = Opposite[d];
      fixed[other] |= 1 << back;
      if ((mask >> d & 1) != 0) {
        required[other] |= 1 << back;
        ++demanded[back];
      }
    }
    if (mask == 0) {
      --freeLeft;
      return;
    }
    if (--count[mask] == 0) {
      inHand &= ~(MaskSet{1} << mask);
    } else if (count[mask] == 1) {
      several &= ~(MaskSet{1} << mask);
    }
    for (int d = 0; d < 6; ++d) {
      arms[d] -= mask >> d & 1;
    }
  }

  void Lift(int n) {
    const int mask = placed[n];
    placed[n] = -1;
    for (int d = 0; d < 6; ++d) {
      if ((required[n] >> d & 1) != 0) {
        ++demanded[d];
      }
      const int other = neighbour[n][d];
      if (other < 0 || placed[other] >= 0) {
        continue;
      }
      const int back = Opposite[d];
      fixed[other] &= ~(1 << back);
      if ((mask >> d & 1) != 0) {
        required[other] &= ~(1 << back);
        --demanded[back];
      }
    }
    if (mask == 0) {
      ++freeLeft;
      return;
    }
    if (count[mask]++ == 0) {
      inHand |= MaskSet{1} << mask;
    } else if (count[mask] == 2) {
      several |= MaskSet{1} << mask;
    }
    for (int d = 0; d < 6; ++d) {
      arms[d] += mask >> d & 1;
    }
  }

  // Returns false when the search should stop.
  bool Fill(int filled) {
    if (filled == static_cast<int>(nodes.size())) {
      RecordArrangement(result, nodes, placed);
      return result.solutions < limit;
    }
    if (!CountsBalance()) {
      return true;
    }
    int best = -1;
    int bestChoices = 1 << 30;
    MaskSet reachable = 0;       // masks some unfilled node can take
    MaskSet reachableTwice = 0;  // masks two unfilled nodes can take
    for (int n = 0; n < static_cast<int>(nodes.size()); ++n) {
      if (placed[n] >= 0) {
        continue;
      }
      const MaskSet fits = Fits(n);
      reachableTwice |= reachable & fits;
      reachable |= fits;
      const int choices = std::popcount(fits) + (required[n] == 0 && freeLeft > 0 ? 1 : 0);
      if (choices < bestChoices) {
        if (choices == 0) {
          return true;  // a node nothing fits: dead end
        }
        best = n;
        bestChoices = choices;
      }
    }
    if ((reachable & inHand) != inHand || (reachableTwice & several) != several) {
      return true;  // a piece in hand that no unfilled node can take, or two that one node can
    }
    if (required[best] == 0 && freeLeft > 0 && !Try(best, 0, filled)) {
      return false;
    }
    for (MaskSet fits = Fits(best); fits != 0; fits &= fits - 1) {
      if (!Try(best, std::countr_zero(fits), filled)) {
        return false;
      }
    }
    return true;
  }

  bool Try(int n, int mask, int filled) {
    ++result.explored;
    if (!watch.Go(result.explored)) {
      return false;
    }
    Place(n, mask);
    const bool go = Fill(filled + 1);
    Lift(n);
    return go;
  }
};

}  // namespace

SolveResult ProveArrangements(const Board& board, int limit, SearchControl* control) {
  Proof proof;
  proof.limit = limit;
  proof.watch = SearchWatch(control);
  SearchBoard set = MakeSearchBoard(board);
  proof.nodes = std::move(set.nodes);
  proof.neighbour = std::move(set.neighbour);
  proof.fixed = std::move(set.closed);
  proof.required.assign(proof.nodes.size(), 0);
  proof.placed.assign(proof.nodes.size(), -1);
  for (std::size_t k = 0; k < set.kinds.size(); ++k) {
    const int mask = set.kinds[k] & 63;
    proof.count[static_cast<std::size_t>(mask)] += set.counts[k];
    proof.inHand |= MaskSet{1} << mask;
    proof.several |= proof.count[static_cast<std::size_t>(mask)] > 1 ? MaskSet{1} << mask : 0;
    for (int d = 0; d < 6; ++d) {
      proof.arms[static_cast<std::size_t>(d)] += (mask >> d & 1) * set.counts[k];
    }
  }
  proof.freeLeft = set.freeNodes;
  if (limit > 0) {
    const bool stopped = !proof.Fill(0);
    proof.result.end = proof.watch.End();
    proof.result.stoppedAtLimit = stopped && proof.result.end == SearchEnd::Finished;
  }
  proof.watch.Publish(proof.result.explored);
  return proof.result;
}
