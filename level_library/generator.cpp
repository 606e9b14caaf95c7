// generator.cpp: grows a board, links its pieces, proves uniqueness and scrambles the start.
#include "level_library/generator.h"

#include <algorithm>
#include <random>
#include <vector>

#include "model/board_geometry.h"
#include "model/screen_geometry.h"

#include "level_library/centre.h"
#include "level_library/proof.h"
#include "level_library/safe_area.h"
#include "level_library/solver.h"

namespace {

using Random = std::mt19937;

int Pick(Random& random, int size) {
  return std::uniform_int_distribution<int>(0, size - 1)(random);
}

// Grows a connected set of `count` playable cells from `seedCell`, preferring cells that touch
// many cells already taken, so boards come out compact with a ragged edge.
std::vector<GridCell> GrowRegion(Random& random, GridCell seedCell, int count,
                                 const std::vector<GridCell>& allowed) {
  auto isAllowed = [&](GridCell cell) {
    return std::find(allowed.begin(), allowed.end(), cell) != allowed.end();
  };
  std::vector<GridCell> region{seedCell};
  while (static_cast<int>(region.size()) < count) {
    std::vector<GridCell> frontier;
    std::vector<int> weight;
    for (const GridCell& cell : region) {
      for (int bit : ArmBits) {
        const GridCell next = ArmNeighbour(cell, bit);
        if (!isAllowed(next) || std::find(region.begin(), region.end(), next) != region.end() ||
            std::find(frontier.begin(), frontier.end(), next) != frontier.end()) {
          continue;
        }
        int touching = 0;
        for (int other : ArmBits) {
          const GridCell around = ArmNeighbour(next, other);
          touching += std::find(region.begin(), region.end(), around) != region.end() ? 1 : 0;
        }
        frontier.push_back(next);
        weight.push_back(1 + touching * touching);
      }
    }
    if (frontier.empty()) {
      break;
    }
    std::discrete_distribution<int> choose(weight.begin(), weight.end());
    region.push_back(frontier[choose(random)]);
  }
  return region;
}

std::vector<GridCell> AreaCells(const std::function<bool(GridCell)>& area) {
  std::vector<GridCell> cells;
  for (std::int64_t i = 0; i < GridCells; ++i) {
    if (area ? area(CellAt(i)) : CellPlayable(CellAt(i))) {
      cells.push_back(CellAt(i));
    }
  }
  return cells;
}

struct Edge {
  GridCell a;
  int bit;  // arm of `a` toward the other end
};

// Links the pieces: a random spanning tree over the piece cells, then some of the other edges.
Board LinkPieces(Random& random, const std::vector<GridCell>& region,
                 const std::vector<GridCell>& pieces, int extraLinks) {
  Board board;
  for (const GridCell& cell : region) {
    board[cell] = FreeNode;
  }
  auto isPiece = [&](GridCell cell) {
    return std::find(pieces.begin(), pieces.end(), cell) != pieces.end();
  };
  std::vector<Edge> edges;
  for (const GridCell& cell : pieces) {
    for (int bit : {1, 2, 4}) {  // each edge once, from its left-hand end
      if (isPiece(ArmNeighbour(cell, bit))) {
        edges.push_back({cell, bit});
      }
    }
  }
  std::shuffle(edges.begin(), edges.end(), random);
  std::vector<int> component(pieces.size());
  for (std::size_t i = 0; i < component.size(); ++i) {
    component[i] = static_cast<int>(i);
  }
  auto indexOf = [&](GridCell cell) {
    return static_cast<int>(std::find(pieces.begin(), pieces.end(), cell) - pieces.begin());
  };
  std::vector<Edge> extras;
  for (const Edge& edge : edges) {
    const int from = component[indexOf(edge.a)];
    const int to = component[indexOf(ArmNeighbour(edge.a, edge.bit))];
    auto link = [&] {
      board[edge.a] |= edge.bit;
      board[ArmNeighbour(edge.a, edge.bit)] |= PartnerBit(edge.bit);
    };
    if (from != to) {
      link();
      std::replace(component.begin(), component.end(), to, from);
    } else if (Pick(random, 100) < extraLinks) {
      link();
    }
  }
  return board;
}

// Moves a free node of `solved` on which the other arrangement stands a piece to a playable cell
// beside a piece, so that arrangement no longer fits the nodes. This also breaks an arrangement
// that is `solved` shifted along the lattice, which no added link can. False when there is none.
bool MoveFreeNodeItUses(Random& random, Board& solved, const Board& other,
                        const std::vector<GridCell>& playable) {
  std::vector<GridCell> used;
  for (const GridCell& cell : DifferingNodes(solved, other)) {
    if (solved[cell] == FreeNode && other[cell] > 0) {
      used.push_back(cell);
    }
  }
  std::vector<GridCell> room;
  for (const GridCell& cell : playable) {
    bool besidePiece = false;
    for (int bit : ArmBits) {
      besidePiece = besidePiece || PieceAt(solved, ArmNeighbour(cell, bit)) > 0;
    }
    if (solved[cell] == NoNode && besidePiece) {
      room.push_back(cell);
    }
  }
  if (used.empty() || room.empty()) {
    return false;
  }
  solved[used[static_cast<std::size_t>(Pick(random, static_cast<int>(used.size())))]] = NoNode;
  solved[room[static_cast<std::size_t>(Pick(random, static_cast<int>(room.size())))]] = FreeNode;
  return true;
}

// Links two neighbouring pieces of `solved` that are not linked yet, next to where the other
// arrangement differs from it (both ends there when it can), so that the other arrangement no
// longer forms the board while `solved` still does. False when there is no such pair.
bool LinkWhereTheyDiffer(Random& random, Board& solved, const Board& other) {
  const std::vector<GridCell> differing = DifferingNodes(solved, other);
  auto differs = [&](GridCell cell) {
    return std::find(differing.begin(), differing.end(), cell) != differing.end();
  };
  std::vector<Edge> inside;
  std::vector<Edge> touching;
  for (const GridCell& cell : differing) {
    for (int bit : ArmBits) {
      const GridCell next = ArmNeighbour(cell, bit);
      if (solved[cell] > 0 && (solved[cell] & bit) == 0 && PieceAt(solved, next) > 0) {
        (differs(next) ? inside : touching).push_back({cell, bit});
      }
    }
  }
  const std::vector<Edge>& choices = inside.empty() ? touching : inside;
  if (choices.empty()) {
    return false;
  }
  const Edge edge =
      choices[static_cast<std::size_t>(Pick(random, static_cast<int>(choices.size())))];
  solved[edge.a] |= edge.bit;
  solved[ArmNeighbour(edge.a, edge.bit)] |= PartnerBit(edge.bit);
  return true;
}

// Changes `solved` so that `other` no longer forms it and `solved` still does.
bool Mend(Random& random, Board& solved, const Board& other,
          const std::vector<GridCell>& playable) {
  return MoveFreeNodeItUses(random, solved, other, playable) ||
         LinkWhereTheyDiffer(random, solved, other);
}

}  // namespace

int NodesForPieces(int pieces) {
  return std::min(pieces + 2, SafeAreaSize());
}

Outcome<> GenerationSizeCheck(int nodes, int pieces) {
  const int largest = SafeAreaSize();
  if (pieces < 2) {
    return Outcome<>::Failed("a level needs at least 2 pieces");
  }
  if (pieces > largest) {
    return Outcome<>::Failed(std::to_string(pieces) +
                             " pieces cannot fit: the safe area, the positions every " +
                             "display from " + DisplayName(SmallestDisplay) +
                             " up shows whole, holds " + std::to_string(largest) +
                             ", so the largest level has " + std::to_string(largest) + " pieces");
  }
  if (nodes < pieces) {
    return Outcome<>::Failed("each of the " + std::to_string(pieces) +
                             " pieces needs a node of its own, and " + std::to_string(nodes) +
                             " nodes are too few");
  }
  if (nodes > largest) {
    return Outcome<>::Failed(std::to_string(nodes) + " nodes cannot fit: the safe area holds " +
                             std::to_string(largest) + " positions");
  }
  return {};
}

std::function<bool(GridCell)> ShapeArea(const Board& shape) {
  return [shape](GridCell cell) { return OnLattice(cell) && shape[cell] != NoNode; };
}

Board Scramble(const Board& solved, std::uint32_t seed) {
  Random random(seed);
  const std::vector<GridCell> nodes = NodeCells(solved);
  std::vector<int> contents;
  for (const GridCell& cell : nodes) {
    contents.push_back(solved[cell]);
  }
  Board best = solved;
  int bestComplete = 1 << 30;
  for (int attempt = 0; attempt < 300; ++attempt) {
    std::shuffle(contents.begin(), contents.end(), random);
    Board board = solved;
    int unmoved = 0;
    for (std::size_t i = 0; i < nodes.size(); ++i) {
      board[nodes[i]] = contents[i];
      unmoved += (contents[i] > 0 && contents[i] == solved[nodes[i]]) ? 1 : 0;
    }
    if (Formed(board)) {
      continue;
    }
    // Fewest complete pieces first, then fewest pieces already where they belong.
    const int score = CompletePieceCount(board) * 100 + unmoved;
    if (score < bestComplete) {
      bestComplete = score;
      best = board;
    }
  }
  return best;
}

std::optional<GeneratedLevel> GenerateLevel(const GeneratorSettings& settings,
                                            SearchControl* control) {
  Random random(settings.seed);
  const std::vector<GridCell> playable = AreaCells(settings.area);
  for (int attempt = 0; attempt < settings.attempts; ++attempt) {
    if (control != nullptr && StopReason(*control) != SearchEnd::Finished) {
      return std::nullopt;
    }
    // Start near the middle of the screen so boards sit where the pictures are calm.
    std::vector<GridCell> middle;
    for (const GridCell& cell : playable) {
      const ScreenPoint centre = ReferenceNodeCentre(cell);
      if (std::abs(centre.x - ReferenceWidth / 2) < 450 &&
          std::abs(centre.y - ReferenceHeight / 2) < 300) {
        middle.push_back(cell);
      }
    }
    if (middle.empty()) {
      return std::nullopt;  // an area away from the middle of the screen
    }
    const GridCell start = middle[Pick(random, static_cast<int>(middle.size()))];
    const std::vector<GridCell> region = GrowRegion(random, start, settings.nodes, playable);
    if (static_cast<int>(region.size()) < settings.nodes) {
      continue;
    }
    const std::vector<GridCell> pieces = GrowRegion(
        random, region[Pick(random, static_cast<int>(region.size()))], settings.pieces, region);
    if (static_cast<int>(pieces.size()) < settings.pieces) {
      continue;
    }
    Board solved = LinkPieces(random, region, pieces, settings.extraLinks);
    auto prove = [&] {
      return settings.fastProof ? ProveArrangements(solved, 2, control)
                                : SolveLevel(solved, 2, control);
    };
    SolveResult result = prove();
    for (int repair = 0;
         repair < settings.repairs && result.end == SearchEnd::Finished && result.solutions == 2;
         ++repair) {
      const Board& other = result.found[0] == solved ? result.found[1] : result.found[0];
      if (!Mend(random, solved, other, playable)) {
        break;
      }
      result = prove();
    }
    if (result.end != SearchEnd::Finished) {
      return std::nullopt;
    }
    if (result.solutions != 1) {
      continue;
    }
    std::optional<Grade> grade;
    if (settings.aim) {
      grade = GradeLevel(solved, control);
      if (grade->outcome == Grade::Outcome::Stopped) {
        return std::nullopt;
      }
      if (!settings.aim->Hits(*grade)) {
        continue;
      }
    }
    GeneratedLevel generated;
    generated.grade = grade;
    generated.level.solved = solved;
    generated.level.start = Scramble(solved, settings.seed * 7919u + attempt);
    // The region grows unevenly from its seed; moving the finished level keeps its links and its
    // solver effort (the node order is unchanged) and puts it in the middle of the screen.
    generated.level = CentreLevel(generated.level);
    generated.proofEffort = result.explored;
    return generated;
  }
  return std::nullopt;
}
