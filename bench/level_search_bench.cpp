// level_search_bench.cpp: the level search's new paths beside the old, in the same loop: the fast
// proof against the solver on 40-piece levels, generating a unique 40-piece level with each, and
// answering "no arrangement" with the deduction refusal before the proof.
//
// Each iteration runs the old path, then the new one, on the same input; the counters give both
// medians and the median, least and greatest of the per-iteration ratios old / new, so a noisy,
// shared machine shows in the spread rather than in the ratio.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <functional>
#include <vector>

#include "level_library/generator.h"
#include "level_library/level_sources.h"
#include "level_library/level_text.h"
#include "level_library/proof.h"
#include "level_library/quick_refusal.h"
#include "level_library/safe_area.h"
#include "level_library/solver.h"

namespace {

double Median(std::vector<double> values) {
  std::sort(values.begin(), values.end());
  const std::size_t middle = values.size() / 2;
  return values.size() % 2 == 1 ? values[middle] : (values[middle - 1] + values[middle]) / 2;
}

double MillisecondsOf(const std::function<void()>& work) {
  const auto start = std::chrono::steady_clock::now();
  work();
  return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start)
      .count();
}

void Compare(benchmark::State& state, const std::function<void()>& oldPath,
             const std::function<void()>& newPath) {
  std::vector<double> oldTimes;
  std::vector<double> newTimes;
  std::vector<double> ratios;
  for (auto _ : state) {
    oldTimes.push_back(MillisecondsOf(oldPath));
    newTimes.push_back(MillisecondsOf(newPath));
    ratios.push_back(oldTimes.back() / std::max(newTimes.back(), 1e-6));
  }
  state.counters["old_ms"] = Median(oldTimes);
  state.counters["new_ms"] = Median(newTimes);
  state.counters["ratio"] = Median(ratios);
  state.counters["ratio_min"] = *std::min_element(ratios.begin(), ratios.end());
  state.counters["ratio_max"] = *std::max_element(ratios.begin(), ratios.end());
}

// The whole 1920 x 1080 screen's lattice (a piece fully on it), captions aside: a 40-piece level
// does not fit the smaller area every display size shows.
bool FullScreenLattice(GridCell cell) {
  const int lastColumn = cell.row % 2 == 0 ? 13 : 12;
  return cell.row >= 1 && cell.row <= 7 && cell.column >= 1 && cell.column <= lastColumn;
}

// Unique 40-piece levels as the generator makes them with two spare nodes (the editor's "40"
// generation), on the whole screen's lattice.
GeneratorSettings FortyPieces(std::uint32_t seed) {
  GeneratorSettings settings;
  settings.seed = seed;
  settings.nodes = 42;
  settings.pieces = 40;
  settings.area = FullScreenLattice;
  return settings;
}

// A unique 40-piece level, the hardest for the solver of the first dozen the generator made.
Board FortyPieceLevel() {
  const Outcome<LevelSource> parsed = ParseLevelText(
      "name: Forty\n"
      "start:\n"
      "   .   .   .   .   .   .   .   .   .   .   .   .   .   .   .\n"
      "     .   .   .  55  63  24  54  17  32   .  49   .   .   .   .\n"
      "   .   .   .   .   .  16  46  13  30   .  55   .   .   .   .\n"
      "     .   .   .  49  12  31  59  21  54  13  42   .   .   .   .\n"
      "   .   .   .   .   .  63   o   2   o  48   8  34   .   .   .\n"
      "     .   .   .   .  41  45   7  26   2  42  32   .   .   .   .\n"
      "   .   .   .   .  63  28   1  55  30   .  55   .   .   .   .\n"
      "     .   .   .   .   .   .  22  11   .   .   .   .   .   .   .\n"
      "   .   .   .   .   .   .   .   .   .   .   .   .   .   .   .\n"
      "     .   .   .   .   .   .   .   .   .   .   .   .   .   .   .\n");
  return parsed ? parsed->start : Board{};
}

// The same level with an up-right arm and a down-left arm taken from two pieces apart: the arms
// still pair up by count, so only a search to the end shows that nothing forms it.
Board FortyPiecesUnformable() {
  Board board = FortyPieceLevel();
  board[GridCell{3, 1}] &= ~1;
  board[GridCell{6, 2}] &= ~8;
  return board;
}

void ProveFortyPieceLevelUnique(benchmark::State& state) {
  const Board board = FortyPieceLevel();
  Compare(
      state, [&] { benchmark::DoNotOptimize(SolveLevel(board, 2).solutions); },
      [&] { benchmark::DoNotOptimize(ProveArrangements(board, 2).solutions); });
  state.counters["pieces"] = static_cast<double>(PieceMasks(board).size());
}
BENCHMARK(ProveFortyPieceLevelUnique)->Iterations(9)->Unit(benchmark::kMillisecond);

void ProveFortyPieceLevelUnformable(benchmark::State& state) {
  const Board board = FortyPiecesUnformable();
  Compare(
      state, [&] { benchmark::DoNotOptimize(SolveLevel(board, 1).solutions); },
      [&] { benchmark::DoNotOptimize(ProveArrangements(board, 1).solutions); });
  state.counters["pieces"] = static_cast<double>(PieceMasks(board).size());
}
BENCHMARK(ProveFortyPieceLevelUnformable)->Iterations(9)->Unit(benchmark::kMillisecond);

// The largest level the safe area holds: 35 pieces on all but one of its 36 positions, as the
// generator made it from seed 1. Packed this tight, its pieces have many arms and few places.
Board LargestSafeAreaLevel() {
  const Outcome<LevelSource> parsed = ParseLevelText(
      "name: Packed\n"
      "start:\n"
      "   .   .   .   .   .   .   .   .   .   .   .   .   .   .   .\n"
      "     .   .   .   .   .   .   .   .   .   .   .   .   .   .   .\n"
      "   .   .   .   .   .  63  19  63  55  49  51   .   .   .   .\n"
      "     .   .   .  51   o  57  40  14  58  63  38   .   .   .   .\n"
      "   .   .   .   .  63  23  55  34   6  30  55   .   .   .   .\n"
      "     .   .   .  18  30  46  61  51  30  44  46   .   .   .   .\n"
      "   .   .   .   .  61  30  61  55  63   5  24   .   .   .   .\n"
      "     .   .   .   .   .   .   .   .   .   .   .   .   .   .   .\n"
      "   .   .   .   .   .   .   .   .   .   .   .   .   .   .   .\n"
      "     .   .   .   .   .   .   .   .   .   .   .   .   .   .   .\n");
  return parsed ? parsed->start : Board{};
}

void ProveLargestSafeAreaLevelUnique(benchmark::State& state) {
  const Board board = LargestSafeAreaLevel();
  Compare(
      state, [&] { benchmark::DoNotOptimize(SolveLevel(board, 2).solutions); },
      [&] { benchmark::DoNotOptimize(ProveArrangements(board, 2).solutions); });
  state.counters["pieces"] = static_cast<double>(PieceMasks(board).size());
}
BENCHMARK(ProveLargestSafeAreaLevelUnique)->Iterations(9)->Unit(benchmark::kMillisecond);

// Shipped levels from 20 on, each with a right arm taken from its first piece that has another arm
// too and a left arm from its last such piece: the arms still pair up by count, so these pass the
// counting refusals; kept are those that no arrangement forms, all within the safe area.
std::vector<Board> UnformableShippedLevels() {
  std::vector<Board> boards;
  for (int number = 20; number <= ShippedLevelCount; ++number) {
    const Outcome<LevelSource> level = LoadLevelSource(ShippedLevelSource(number));
    if (!level) {
      continue;
    }
    Board board = level->start;
    const std::vector<GridCell> nodes = NodeCells(board);
    auto first = std::find_if(nodes.begin(), nodes.end(),
                              [&](GridCell cell) { return board[cell] > 2 && (board[cell] & 2); });
    auto last = std::find_if(nodes.rbegin(), nodes.rend(), [&](GridCell cell) {
      return board[cell] > 0 && board[cell] != 16 && (board[cell] & 16) && !(cell == *first);
    });
    if (first == nodes.end() || last == nodes.rend()) {
      continue;
    }
    board[*first] &= ~2;
    board[*last] &= ~16;
    if (CountingCheck(board) && ProveArrangements(board, 1).solutions == 0) {
      boards.push_back(board);
    }
  }
  return boards;
}

// Answering "no arrangement forms it" for each of those levels: before, the counting refusals and
// then the proof's search; now the counting and deduction refusals, and the proof only for a level
// they pass. `refused` counts the levels answered without a search; `slowest_ms` is the new path's
// longest answer to one level in the last iteration.
void ProveNoArrangement(benchmark::State& state) {
  const std::vector<Board> boards = UnformableShippedLevels();
  int refused = 0;
  double slowest = 0;
  Compare(
      state,
      [&] {
        for (const Board& board : boards) {
          if (CountingCheck(board)) {
            benchmark::DoNotOptimize(ProveArrangements(board, 1).solutions);
          }
        }
      },
      [&] {
        refused = 0;
        slowest = 0;
        for (const Board& board : boards) {
          slowest = std::max(slowest, MillisecondsOf([&] {
                               if (!QuickCheck(board)) {
                                 ++refused;
                               } else {
                                 benchmark::DoNotOptimize(ProveArrangements(board, 1).solutions);
                               }
                             }));
        }
      });
  state.counters["levels"] = static_cast<double>(boards.size());
  state.counters["refused"] = refused;
  state.counters["slowest_ms"] = slowest;
}
BENCHMARK(ProveNoArrangement)->Iterations(9)->Unit(benchmark::kMillisecond);

// Generating the largest safe-area levels (a piece on every one of its positions, as the editor's
// G and the level tool's gen make them) from seeds 1..2 in turn, both mending.
void GenerateLargestSafeAreaLevel(benchmark::State& state) {
  std::uint32_t seed = 0;
  int made = 0;
  auto settings = [&] {
    GeneratorSettings packed;
    packed.seed = 1 + seed % 2;
    packed.nodes = SafeAreaSize();
    packed.pieces = SafeAreaSize();
    return packed;
  };
  Compare(
      state,
      [&] {
        GeneratorSettings reference = settings();
        reference.fastProof = false;
        benchmark::DoNotOptimize(GenerateLevel(reference).has_value());
      },
      [&] {
        made += GenerateLevel(settings()).has_value() ? 1 : 0;
        ++seed;
      });
  state.counters["made"] = made;
  state.counters["pieces"] = SafeAreaSize();
}
BENCHMARK(GenerateLargestSafeAreaLevel)->Iterations(4)->Unit(benchmark::kMillisecond);

// Generating from seeds 1..4 in turn: both mend ambiguous layouts the same way and make the same
// levels, so the ratio is the proof's alone. (Without mending, no 40-piece layout came out
// unique in 400 attempts; the README's note gives that time.)
void GenerateFortyPieceLevel(benchmark::State& state) {
  std::uint32_t seed = 0;
  int made = 0;
  Compare(
      state,
      [&] {
        GeneratorSettings settings = FortyPieces(1 + seed % 4);
        settings.fastProof = false;
        benchmark::DoNotOptimize(GenerateLevel(settings).has_value());
      },
      [&] {
        made += GenerateLevel(FortyPieces(1 + seed % 4)).has_value() ? 1 : 0;
        ++seed;
      });
  state.counters["made"] = made;
}
BENCHMARK(GenerateFortyPieceLevel)->Iterations(8)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
