// quick_refusal.cpp: arms without partners and pieces without room, counted over the whole board.
//
// In a formed board every arm links with the opposite arm of the piece next door, so each
// direction's arms pair off one for one with the opposite direction's. And every piece stands on
// its own node, whose neighbours in all the piece's arm directions are nodes too: for any set of
// directions, the pieces with arms in all of them cannot outnumber the nodes with neighbours in all
// of them.
#include "level_library/quick_refusal.h"

#include <array>
#include <bit>

#include "model/board_geometry.h"

#include "level_library/deduction.h"
#include "level_library/grader.h"

namespace {

std::string Count(int number, const char* one, const char* many) {
  return std::to_string(number) + " " + (number == 1 ? one : many);
}

Outcome<> PairedArms(const Board& start) {
  std::array<int, 64> arms{};
  for (int mask : PieceMasks(start)) {
    for (int bit : ArmBits) {
      arms[static_cast<std::size_t>(bit)] += (mask & bit) != 0 ? 1 : 0;
    }
  }
  for (int bit : {1, 2, 4}) {
    const int partner = static_cast<int>(PartnerBit(bit));
    const int here = arms[static_cast<std::size_t>(bit)];
    const int there = arms[static_cast<std::size_t>(partner)];
    if (here != there) {
      return Outcome<>::Failed(
          Count(here, "piece has", "pieces have") + " a " + ArmDirectionsText(bit) + " arm but " +
          Count(there, "piece has", "pieces have") + " a " + ArmDirectionsText(partner) +
          " arm: every arm needs the opposite arm next door");
    }
  }
  return {};
}

// The directions in which each node has a node next door.
std::vector<int> NodeRoom(const Board& start) {
  std::vector<int> room;
  for (const GridCell& cell : NodeCells(start)) {
    int directions = 0;
    for (int bit : ArmBits) {
      const GridCell next = ArmNeighbour(cell, bit);
      directions |= OnLattice(next) && start[next] != NoNode ? bit : 0;
    }
    room.push_back(directions);
  }
  return room;
}

Outcome<> RoomForEveryPiece(const Board& start) {
  const std::vector<int> masks = PieceMasks(start);
  const std::vector<int> room = NodeRoom(start);
  // Smallest sets of directions first, so the reason names as few directions as it can.
  for (int size = 1; size <= 6; ++size) {
    for (int directions = 1; directions < 64; ++directions) {
      if (std::popcount(static_cast<unsigned>(directions)) != size) {
        continue;
      }
      int pieces = 0;
      for (int mask : masks) {
        pieces += (mask & directions) == directions ? 1 : 0;
      }
      int nodes = 0;
      for (int around : room) {
        nodes += (around & directions) == directions ? 1 : 0;
      }
      if (pieces > nodes) {
        return Outcome<>::Failed(Count(pieces, "piece has arms", "pieces have arms") +
                                 " pointing " + ArmDirectionsText(directions) + " but " +
                                 Count(nodes, "node has", "nodes have") + " neighbours there");
      }
    }
  }
  return {};
}

}  // namespace

Outcome<> CountingCheck(const Board& start) {
  if (Outcome<> paired = PairedArms(start); !paired) {
    return paired;
  }
  return RoomForEveryPiece(start);
}

Outcome<> QuickCheck(const Board& start) {
  if (Outcome<> counted = CountingCheck(start); !counted) {
    return counted;
  }
  if (const Outcome<> deduced = DeductionCheck(start); !deduced) {
    return Outcome<>::Failed("no arrangement forms it: " + deduced.reason());
  }
  return {};
}

Outcome<> QuickCheckInBareWords(const Board& start) {
  if (Outcome<> counted = CountingCheck(start); !counted) {
    return counted;
  }
  return DeductionCheck(start);
}
