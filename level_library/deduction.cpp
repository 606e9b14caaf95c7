// deduction.cpp: single deductions on the options of each node, easiest first.
//
// In a formed board each arm links with the opposite arm next door, and every piece (and every
// free node) is used exactly once. So an option survives on a node only while each neighbour can
// answer it arm for arm, and a piece's copies must find as many nodes. The subsets are the same
// counting over two or three nodes, or two or three pieces, at once.
#include "level_library/deduction.h"

#include <algorithm>
#include <bit>
#include <bitset>

#include "model/board_geometry.h"

namespace {

// Keeps, per node, a 64-bit set of the pieces still allowed there and shrinks those sets one
// deduction at a time. StartDeduction builds the state, and a caller repeats Deduce until it
// returns nothing, then looks at the contradiction field to tell a dead end from a lack of further
// moves. Deduce tests for contradictions before it tries a technique, and the helpers rely on
// that: they expect no empty option set and no piece settled on more nodes than it has copies.
// Choose plants a trial value for the same loop to follow up, while MatchingRefusal is a separate,
// wider counting test that ignores links.
constexpr std::array<int, 6> Opposite = {3, 4, 5, 0, 1, 2};  // direction of the partner arm

// Per direction: the options (masks 0..63) that have an arm that way.
std::array<OptionSet, 6> OptionsWithArm() {
  std::array<OptionSet, 6> with{};
  for (int d = 0; d < 6; ++d) {
    for (int mask = 0; mask < 64; ++mask) {
      // Bit m of with[d] is set when mask m has bit d, so with[0] holds the odd masks 1, 3, 5 and
      // so on. The shifted one must be an OptionSet, since mask runs up to 63 and an int shift
      // would overflow.
      with[static_cast<std::size_t>(d)] |= (mask >> d & 1) != 0 ? OptionSet{1} << mask : 0;
    }
  }
  return with;
}

const std::array<OptionSet, 6> WithArm = OptionsWithArm();

// One option left. (Cheaper than a population count, which not every processor has.)
bool Single(OptionSet options) {
  // Subtracting one and masking clears the lowest set bit, so nothing remains when there was only
  // one: 1000 & 0111 is 0, but 1010 & 1001 leaves 1000. Zero would pass that test too, hence the
  // separate check.
  return options != 0 && (options & (options - 1)) == 0;
}

std::string NodeText(const SearchBoard& board, int node) {
  return PositionText(board.nodes[static_cast<std::size_t>(node)]);
}

// The singular is used for exactly 1, so zero reads as "0 nodes".
std::string Count(int number, const char* one, const char* many) {
  return std::to_string(number) + " " + (number == 1 ? one : many);
}

// Copies of each mask not yet taken by a settled node.
std::array<int, 64> Remaining(const DeductionState& state) {
  // Starts from all copies and takes one off per settled node. The result stays at zero or above
  // only when no mask is settled on more nodes than it has copies, which FindContradiction has
  // checked by the time Deduce gets to the callers.
  std::array<int, 64> left = state.copies;
  for (OptionSet options : state.options) {
    if (Single(options)) {
      --left[static_cast<std::size_t>(std::countr_zero(options))];
    }
  }
  return left;
}

// Adds up the copies over the set bits, dropping the lowest bit each round. With 2 copies of mask
// 3 and 1 of mask 12 left, the set {3, 12} gives 3.
int CopiesOf(const std::array<int, 64>& left, OptionSet masks) {
  int total = 0;
  for (; masks != 0; masks &= masks - 1) {
    total += left[static_cast<std::size_t>(std::countr_zero(masks))];
  }
  return total;
}

std::string NodeList(const SearchBoard& board, const std::vector<int>& nodes) {
  std::string text;
  for (std::size_t i = 0; i < nodes.size(); ++i) {
    text += i == 0 ? "" : (i + 1 == nodes.size() ? " and " : ", ");
    text += NodeText(board, nodes[i]);
  }
  return text;
}

// One pass over the nodes counts, per mask, how many nodes still allow it and how many are settled
// on it; both counts are then held against the copies. Too few possible nodes or too many settled
// ones is a dead end. The first one found is returned as text, empty nodes before the counts, and
// the state is left alone.
std::optional<std::string> FindContradiction(const SearchBoard& board,
                                             const DeductionState& state) {
  const int nodes = static_cast<int>(state.options.size());
  std::array<int, 64> possible{};
  std::array<int, 64> settled{};
  for (int n = 0; n < nodes; ++n) {
    const OptionSet options = state.options[static_cast<std::size_t>(n)];
    if (options == 0) {
      return "no piece fits node " + NodeText(board, n) + " beside its neighbours";
    }
    for (OptionSet rest = options; rest != 0; rest &= rest - 1) {
      ++possible[static_cast<std::size_t>(std::countr_zero(rest))];
    }
    if (Single(options)) {
      ++settled[static_cast<std::size_t>(std::countr_zero(options))];
    }
  }
  for (int mask = 0; mask < 64; ++mask) {
    const auto m = static_cast<std::size_t>(mask);
    // With 2 copies of mask 18 and one node that allows it, this reads "only 1 node can take the 2
    // pieces with arms right and left". A mask with no copies cannot trip it.
    if (possible[m] < state.copies[m]) {
      return (possible[m] == 0 ? std::string("no node")
                               : "only " + Count(possible[m], "node", "nodes")) +
             " can take the " + PieceWords(mask, state.copies[m]);
    }
    if (settled[m] > state.copies[m]) {
      std::vector<int> needing;
      for (int n = 0; n < nodes; ++n) {
        // Nodes not settled on this mask go in as -1, which is no valid index, and are erased
        // below so that just the offending nodes are named.
        needing.push_back(state.options[static_cast<std::size_t>(n)] == OptionSet{1} << mask ? n
                                                                                             : -1);
      }
      std::erase(needing, -1);
      if (mask == 0) {
        return "nodes " + NodeList(board, needing) + " must all stay free, but only " +
               Count(state.copies[m], "node is", "nodes are") + " left free";
      }
      return "nodes " + NodeList(board, needing) + " can each take only the " +
             PieceWords(mask, state.copies[m]);
    }
  }
  return std::nullopt;
}

// Compares each node with its neighbour in each direction and narrows the first node that can lose
// an option, then stops, so one call is one deduction. True is returned only when a set really
// shrank, which is what lets a caller's loop over Deduce come to an end.
bool ArmPartner(const SearchBoard& board, DeductionState& state) {
  for (std::size_t n = 0; n < state.options.size(); ++n) {
    for (std::size_t d = 0; d < 6; ++d) {
      // A negative entry means no node lies that way; StartDeduction has already dealt with the
      // closed directions.
      const int other = board.neighbour[n][d];
      if (other < 0) {
        continue;
      }
      const OptionSet there = state.options[static_cast<std::size_t>(other)];
      const OptionSet answering = WithArm[static_cast<std::size_t>(Opposite[d])];
      OptionSet keep = ~OptionSet{0};
      // No option of the neighbour has the answering arm, so an arm from here would stay unlinked
      // and the options with it go.
      if ((there & answering) == 0) {
        keep &= ~WithArm[d];
      }
      // All options of the neighbour have the answering arm, so this node must have its own. If
      // the right-hand neighbour allows only masks 16 and 18, both with the left arm (bit 4), this
      // node keeps only masks with bit 1.
      if ((there & ~answering) == 0) {
        keep &= WithArm[d];
      }
      if ((state.options[n] & ~keep) != 0) {
        state.options[n] &= keep;
        return true;
      }
    }
  }
  return false;
}

// Finds a mask whose copies are all held by settled nodes and strikes it from the unsettled ones.
// It returns after the first mask that changes something, because a node cut down to one option
// here takes a copy that `left` does not yet count.
bool NodeSingle(DeductionState& state) {
  const std::array<int, 64> left = Remaining(state);
  for (int mask = 0; mask < 64; ++mask) {
    if (left[static_cast<std::size_t>(mask)] != 0 ||
        state.copies[static_cast<std::size_t>(mask)] == 0) {
      continue;
    }
    const OptionSet bit = OptionSet{1} << mask;
    bool narrowed = false;
    for (OptionSet& options : state.options) {
      // Settled nodes are passed over: they are the ones holding the copies, and striking the bit
      // would empty them.
      if (!Single(options) && (options & bit) != 0) {
        options &= ~bit;
        narrowed = true;
      }
    }
    if (narrowed) {
      return true;
    }
  }
  return false;
}

// Compares all nodes that allow a mask, settled ones included, with its full number of copies, so
// Remaining is not needed. With 3 copies, one settled node and two open ones, the count is 3 and
// both open nodes become settled. Mask 0 is treated the same way, which can fix nodes as free.
bool KindSingle(DeductionState& state) {
  for (int mask = 0; mask < 64; ++mask) {
    const OptionSet bit = OptionSet{1} << mask;
    int possible = 0;
    bool unsettled = false;
    for (OptionSet options : state.options) {
      possible += (options & bit) != 0 ? 1 : 0;
      // At least one of the nodes must still be open, or the step would change nothing and be
      // reported again on each call.
      unsettled = unsettled || ((options & bit) != 0 && options != bit);
    }
    if (!unsettled || possible != state.copies[static_cast<std::size_t>(mask)]) {
      continue;
    }
    for (OptionSet& options : state.options) {
      options = (options & bit) != 0 ? bit : options;
    }
    return true;
  }
  return false;
}

// Up to three indices (of nodes or masks) taken together.
struct Group {
  std::array<int, 3> members{};
  int size = 0;
  // Searches just the first `size` members: in a pair the third slot holds 0, which is itself a
  // valid node or mask.
  bool Has(int member) const {
    return std::find(members.begin(), members.begin() + size, member) != members.begin() + size;
  }
};

// Calls `apply` on every group of `size` (2 or 3) of the candidates, in order, until it returns
// true; true when it did.
template <typename Apply>
bool EachGroup(const std::vector<int>& candidates, int size, Apply apply) {
  const int count = static_cast<int>(candidates.size());
  const auto at = [&](int i) { return candidates[static_cast<std::size_t>(i)]; };
  for (int a = 0; a < count; ++a) {
    // Each later index starts past the one before, so no group comes up twice: candidates 4, 7, 9
    // give the pairs (4, 7), (4, 9) and (7, 9). With fewer candidates than `size`, nothing is
    // called and the result is false.
    for (int b = a + 1; b < count; ++b) {
      if (size == 2) {
        if (apply(Group{{at(a), at(b), 0}, 2})) {
          return true;
        }
        continue;
      }
      for (int c = b + 1; c < count; ++c) {
        if (apply(Group{{at(a), at(b), at(c)}, 3})) {
          return true;
        }
      }
    }
  }
  return false;
}

// `size` unsettled nodes whose options together have exactly `size` copies left: those copies are
// theirs, so no other node may take them.
bool NodeSubset(const SearchBoard& board, DeductionState& state, int size) {
  const std::array<int, 64> left = Remaining(state);
  std::vector<int> small;  // unsettled nodes whose options have at most `size` copies left
  for (std::size_t n = 0; n < state.options.size(); ++n) {
    const OptionSet options = state.options[n];
    // A group's options together have at least as many copies as those of any one member, so a
    // node above `size` can be in no useful group. Leaving it out loses nothing and keeps the
    // number of groups down.
    if (!Single(options) && CopiesOf(left, options) <= size) {
      small.push_back(static_cast<int>(n));
    }
  }
  return EachGroup(small, size, [&](const Group& group) {
    OptionSet together = 0;
    for (int i = 0; i < group.size; ++i) {
      together |=
          state.options[static_cast<std::size_t>(group.members[static_cast<std::size_t>(i)])];
    }
    // `together` is a union, so a mask shared by several members counts once. Two nodes that both
    // allow {3, 12}, with one copy of each left, have 2 copies for 2 nodes, and other open nodes
    // lose both masks.
    const int copies = CopiesOf(left, together);
    // A dead end, not a deduction: returning true merely stops the search, and Deduce sees the
    // recorded contradiction and reports no technique.
    if (copies < size) {
      std::vector<int> nodes(group.members.begin(), group.members.begin() + group.size);
      state.contradiction = "nodes " + NodeList(board, nodes) + " need " + std::to_string(size) +
                            " pieces but only " + std::to_string(copies) + " fit them";
      return true;
    }
    if (copies > size) {
      return false;
    }
    bool narrowed = false;
    for (std::size_t n = 0; n < state.options.size(); ++n) {
      // Settled nodes may hold a mask of the group, because `left` has already taken their copies
      // off.
      if (!group.Has(static_cast<int>(n)) && !Single(state.options[n]) &&
          (state.options[n] & together) != 0) {
        state.options[n] &= ~together;
        narrowed = true;
      }
    }
    return narrowed;
  });
}

// `size` pieces whose copies left can stand only on exactly as many unsettled nodes: those nodes
// take nothing else.
bool KindSubset(const SearchBoard& /*board*/, DeductionState& state, int size) {
  using NodeSet = std::bitset<GridCells>;
  // Copies left are matched with unsettled nodes only, so settled nodes must be kept out of both
  // sides of the count. Node indices must stay below GridCells, the size of the bitsets.
  const std::array<int, 64> left = Remaining(state);
  std::array<NodeSet, 64> room{};  // per mask: the unsettled nodes that allow it
  std::vector<int> masks;
  for (std::size_t n = 0; n < state.options.size(); ++n) {
    if (!Single(state.options[n])) {
      for (OptionSet rest = state.options[n]; rest != 0; rest &= rest - 1) {
        room[static_cast<std::size_t>(std::countr_zero(rest))].set(n);
      }
    }
  }
  for (int mask = 0; mask < 64; ++mask) {
    // A mask with no copies left needs no room and would only pad out a group.
    if (left[static_cast<std::size_t>(mask)] > 0) {
      masks.push_back(mask);
    }
  }
  return EachGroup(masks, size, [&](const Group& group) {
    OptionSet kinds = 0;
    int copies = 0;
    NodeSet where;
    for (int i = 0; i < group.size; ++i) {
      const auto mask = static_cast<std::size_t>(group.members[static_cast<std::size_t>(i)]);
      kinds |= OptionSet{1} << mask;
      copies += left[mask];
      where |= room[mask];
    }
    // A node that allows several of the group's masks counts once. If masks 3 and 12 have one copy
    // each and only nodes 5 and 8 allow either, 2 nodes meet 2 copies and both nodes drop
    // everything but 3 and 12.
    const int nodes = static_cast<int>(where.count());
    if (nodes < copies) {
      std::string pieces;
      for (int i = 0; i < group.size; ++i) {
        const int mask = group.members[static_cast<std::size_t>(i)];
        pieces += (i == 0 ? "the " : (i + 1 == group.size ? " and the " : ", the ")) +
                  PieceWords(mask, left[static_cast<std::size_t>(mask)]);
      }
      state.contradiction = pieces + " have only " + Count(nodes, "node", "nodes") + " left";
      return true;
    }
    if (nodes > copies) {
      return false;
    }
    bool narrowed = false;
    for (std::size_t n = 0; n < state.options.size(); ++n) {
      if (where.test(n) && (state.options[n] & ~kinds) != 0) {
        state.options[n] &= kinds;
        narrowed = true;
      }
    }
    return narrowed;
  });
}

}  // namespace

// The text is what reports print; the Kind techniques appear as "piece". The final "?" covers a
// value outside the enumerators, which a cast from int can produce.
const char* TechniqueName(Technique technique) {
  switch (technique) {
    case Technique::ArmToNothing:
      return "arm-to-nothing";
    case Technique::ArmPartner:
      return "arm-partner";
    case Technique::NodeSingle:
      return "node-single";
    case Technique::KindSingle:
      return "piece-single";
    case Technique::NodePair:
      return "node-pair";
    case Technique::NodeTriple:
      return "node-triple";
    case Technique::KindPair:
      return "piece-pair";
    case Technique::KindTriple:
      return "piece-triple";
  }
  return "?";
}

// Counts the copies per mask, then gives each node all masks in hand except those with an arm
// towards a closed direction.
DeductionState StartDeduction(const SearchBoard& board, int& armsToNothing) {
  DeductionState state;
  OptionSet inHand = 0;
  for (std::size_t k = 0; k < board.kinds.size(); ++k) {
    // Keeping six bits makes the mask a valid index into the 64 copies; kinds that share a mask
    // add up.
    const int mask = board.kinds[k] & 63;
    state.copies[static_cast<std::size_t>(mask)] += board.counts[k];
    inHand |= OptionSet{1} << mask;
  }
  // Leaving a node free is handled as one more piece, mask 0 with as many copies as there are free
  // nodes, so the counting techniques need no special case for it.
  if (board.freeNodes > 0) {
    state.copies[0] = board.freeNodes;
    inHand |= 1;
  }
  armsToNothing = 0;
  for (std::size_t n = 0; n < board.nodes.size(); ++n) {
    OptionSet options = inHand;
    for (std::size_t d = 0; d < 6; ++d) {
      options &= (board.closed[n] >> d & 1) != 0 ? ~WithArm[d] : ~OptionSet{0};
    }
    // Counts nodes that lost at least one option, not the arms or options removed.
    armsToNothing += options != inHand ? 1 : 0;
    state.options.push_back(options);
  }
  if (board.freeNodes < 0) {
    state.contradiction = Count(board.pieces, "piece", "pieces") + " but only " +
                          Count(static_cast<int>(board.nodes.size()), "node", "nodes");
  }
  return state;
}

// Makes one deduction per call and always starts again from the easiest technique, so a harder one
// is reported only when the easier ones find nothing. An empty result has several meanings: a
// contradiction, recorded in the state, or nothing applicable within `reach`.
std::optional<Technique> Deduce(const SearchBoard& board, DeductionState& state,
                                DeductionReach reach) {
  if (state.contradiction) {
    return std::nullopt;
  }
  state.contradiction = FindContradiction(board, state);
  if (state.contradiction) {
    return std::nullopt;
  }
  if (ArmPartner(board, state)) {
    return Technique::ArmPartner;
  }
  if (NodeSingle(state)) {
    return Technique::NodeSingle;
  }
  if (KindSingle(state)) {
    return Technique::KindSingle;
  }
  if (reach == DeductionReach::Singles) {
    return std::nullopt;
  }
  // Pairs of both sorts come before triples, which differs from the order of the enum. The shared
  // signature is why KindSubset takes a board it does not use.
  const std::pair<Technique, bool (*)(const SearchBoard&, DeductionState&, int)> subsets[] = {
      {Technique::NodePair, NodeSubset},
      {Technique::KindPair, KindSubset},
      {Technique::NodeTriple, NodeSubset},
      {Technique::KindTriple, KindSubset},
  };
  for (const auto& [technique, subset] : subsets) {
    const int size = technique == Technique::NodePair || technique == Technique::KindPair ? 2 : 3;
    if (subset(board, state, size)) {
      return state.contradiction ? std::nullopt : std::optional<Technique>(technique);
    }
  }
  return std::nullopt;
}

// Keeps a contradiction that is already recorded and never clears one, so a state that has failed
// stays failed.
bool CheckContradiction(const SearchBoard& board, DeductionState& state) {
  if (!state.contradiction) {
    state.contradiction = FindContradiction(board, state);
  }
  return state.contradiction.has_value();
}

// Overwrites the options without checking that `mask`, which must be 0 to 63, was among them, and
// touches no other node. The old options are lost, so a trial that may be undone needs its own
// copy of the state.
void Choose(DeductionState& state, int node, int mask) {
  state.options[static_cast<std::size_t>(node)] = OptionSet{1} << mask;
}

// Looks only at a contradiction already recorded. After Choose or a narrowing step, counts and
// links may be broken although each node has one option, so CheckContradiction or Deduce has to
// run to bring that out.
bool Settled(const DeductionState& state) {
  if (state.contradiction) {
    return false;
  }
  for (OptionSet options : state.options) {
    if (!Single(options)) {
      return false;
    }
  }
  return true;
}

// Gives the nodes a copy one after another, moving earlier holders aside when a mask is full, and
// stops at the first node that cannot be served. Only options and copies count here, not the links
// between neighbours.
std::optional<std::string> MatchingRefusal(const SearchBoard& board, const DeductionState& state) {
  const int nodes = static_cast<int>(state.options.size());
  std::array<std::vector<int>, 64> holders;  // per mask: the nodes given one of its copies
  std::array<bool, 64> seen{};
  std::vector<bool> tried;
  // Gives node `n` a copy, moving other nodes to other masks where needed (an augmenting path).
  auto give = [&](auto& self, int n) -> bool {
    tried[static_cast<std::size_t>(n)] = true;
    for (OptionSet rest = state.options[static_cast<std::size_t>(n)]; rest != 0; rest &= rest - 1) {
      const auto m = static_cast<std::size_t>(std::countr_zero(rest));
      if (seen[m]) {
        continue;
      }
      // Each mask is tried once per starting node, which bounds the recursion. It also means no
      // deeper call can append to holders[m], so the loop over it below keeps valid references.
      seen[m] = true;
      if (static_cast<int>(holders[m].size()) < state.copies[m]) {
        holders[m].push_back(n);
        return true;
      }
      // The mask is full, so a holder is asked to move. If node 0 holds a and also allows b, and
      // node 1 allows only a, node 0 goes to b and its slot under a passes to node 1.
      for (int& holder : holders[m]) {
        if (self(self, holder)) {
          holder = n;
          return true;
        }
      }
    }
    return false;
  };
  for (int n = 0; n < nodes; ++n) {
    seen.fill(false);
    tried.assign(static_cast<std::size_t>(nodes), false);
    if (give(give, n)) {
      continue;
    }
    // The nodes tried allow only the masks seen, whose copies the other tried nodes all hold.
    std::vector<int> group;
    int copies = 0;
    for (int t = 0; t < nodes; ++t) {
      if (tried[static_cast<std::size_t>(t)]) {
        group.push_back(t);
      }
    }
    // All masks seen are full and their holders were all tried, so the group is one node larger
    // than this sum: three nodes that allow only a and b, with one copy each, give 3 nodes and 2
    // copies.
    for (int m = 0; m < 64; ++m) {
      copies += seen[static_cast<std::size_t>(m)] ? state.copies[static_cast<std::size_t>(m)] : 0;
    }
    const std::string which = group.size() <= 6 ? "nodes " + NodeList(board, group)
                                                : std::to_string(group.size()) + " nodes";
    return "the " + which + " can take only " + Count(copies, "piece", "pieces") + " between them";
  }
  return std::nullopt;
}

// The names follow the bit numbers, with opposite directions three apart as in `Opposite`. Mask 10
// has bits 1 and 3 and gives "right and down-left"; mask 0 gives an empty text.
std::string ArmDirectionsText(int mask) {
  static const char* const names[] = {"up-right",  "right", "down-right",
                                      "down-left", "left",  "up-left"};
  std::string text;
  for (int d = 0; d < 6; ++d) {
    if ((mask >> d & 1) != 0) {
      text += text.empty() ? "" : " and ";
      text += names[d];
    }
  }
  return text;
}

// A count of 1 drops the number: mask 2 gives "piece with an arm right", while two of mask 18 give
// "2 pieces with arms right and left". Mask 0 has no arms to name and is worded as a free node.
std::string PieceWords(int mask, int count) {
  if (mask == 0) {
    return count == 1 ? "free node" : std::to_string(count) + " free nodes";
  }
  return (count == 1 ? std::string("piece") : std::to_string(count) + " pieces") + " with " +
         (std::popcount(static_cast<unsigned>(mask)) == 1 ? "an arm " : "arms ") +
         ArmDirectionsText(mask);
}
