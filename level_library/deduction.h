// deduction.h: the deductions a person makes on a level, one at a time: which pieces may still
// stand on each node, narrowed by the link rule and by counting the copies of each piece.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "level_library/search_board.h"

// The pieces that may stand on a node: bit m for the piece mask m, bit 0 for leaving it free.
using OptionSet = std::uint64_t;

// The techniques, easiest first. The first four are singles, the next four subsets.
enum class Technique {
  ArmToNothing,  // an arm that points at no node
  ArmPartner,    // an arm the neighbour cannot answer, or a missing arm the neighbour demands
  NodeSingle,    // a node with one possible piece, whose last copy it takes
  KindSingle,    // a piece with as many possible nodes as copies left
  NodePair,      // two nodes whose pieces together are two copies' worth
  NodeTriple,
  KindPair,  // two pieces confined to as many nodes as their copies
  KindTriple,
};
inline constexpr int TechniqueCount = 8;
const char* TechniqueName(Technique technique);

// How far a deduction may reach: singles alone, or singles and subsets.
enum class DeductionReach { Singles, Subsets };

struct DeductionState {
  std::vector<OptionSet> options;  // per node of the board
  std::array<int, 64> copies{};    // per mask: pieces of it (mask 0: the free nodes)
  // Why no arrangement can follow from here, in words, once a deduction finds it.
  std::optional<std::string> contradiction;
};

// Every piece on every node, and (counted as ArmToNothing) none whose arm leads to no node.
DeductionState StartDeduction(const SearchBoard& board, int& armsToNothing);

// Makes the easiest deduction within `reach` that narrows the options, or finds a contradiction.
// Returns the technique used, or nothing when no deduction applies (or one is already found).
std::optional<Technique> Deduce(const SearchBoard& board, DeductionState& state,
                                DeductionReach reach);

// Looks for a contradiction in the options as they stand (a node without options, a piece with
// fewer nodes than copies), and records it; true when there is one.
bool CheckContradiction(const SearchBoard& board, DeductionState& state);

// Fixes node `node` to the piece `mask` (0: free), as a trial or a guess does.
void Choose(DeductionState& state, int node, int mask);

// True when every node has one option left, with no contradiction.
bool Settled(const DeductionState& state);

// Whether the pieces can still be given one node each, every piece on a node that allows it: when
// not, why (a set of nodes that together allow fewer pieces than they are).
std::optional<std::string> MatchingRefusal(const SearchBoard& board, const DeductionState& state);

// "right and down-left": the directions of a LinkMask's arms, as messages name them.
std::string ArmDirectionsText(int mask);
// "pieces with arms right and left", "free nodes": how messages name a piece (or several).
std::string PieceWords(int mask, int count);
