// game_bench.cpp: what a level costs the game: composing its backdrop once, and each play frame.
//
// Runs on the headless backend with the shipped content of the largest level, so frames are drawn
// by the CPU raster code (the SDL backend does the same frame as GPU copies).
#include <benchmark/benchmark.h>

#include <filesystem>

#include "frame/level_sequence.h"
#include "frame/start_up.h"
#include "frame_parts/screen_layout.h"
#include "model/asset_numbers.h"
#include "model/board.h"
#include "model/level_files.h"
#include "model/links.h"
#include "platform/headless/headless.h"
#include "platform/platform.h"
#include "render/backdrop.h"
#include "render/play_field.h"

namespace {

constexpr std::int64_t LargestLevel = 30;

// Loads the sprites and the largest level from the built game folder, on a 1920 x 1080 screen.
void SetUpLargestLevel() {
  headless::Reset();
  std::filesystem::current_path(QUORVANE_GAME_DIR);
  ComputeScreenLayout(1920, 1080);
  InitBoardGeometry(1920, 1080);
  LoadPlayAssets();
  LevelProgress = LargestLevel;
  LevelCount = LargestLevel;
  SetUpLevelModel();
}

void BackdropComposition(benchmark::State& state) {
  SetUpLargestLevel();
  for (auto _ : state) {
    ComposeLevelBackdrop(
        LevelProgress, LevelCount);  // decodes the level's picture each time, as a level start does
  }
}
BENCHMARK(BackdropComposition)->Unit(benchmark::kMillisecond);

// A whole level set-up as the level loop does it: the model from the level file, then the backdrop,
// with the canvas and the picture storage reused from the set-up before.
void LevelSetUp(benchmark::State& state) {
  SetUpLargestLevel();
  for (auto _ : state) {
    SetUpLevel();
  }
}
BENCHMARK(LevelSetUp)->Unit(benchmark::kMillisecond);

void BoardEvaluation(benchmark::State& state) {
  SetUpLargestLevel();
  for (auto _ : state) {
    EvaluateBoard();
    benchmark::DoNotOptimize(CompleteCount);
  }
}
BENCHMARK(BoardEvaluation)->Unit(benchmark::kMicrosecond);

// The drawing steps of one play frame, without the input sample and the pacing.
void PlayFrame(benchmark::State& state) {
  SetUpLargestLevel();
  ComposeLevelBackdrop(LevelProgress, LevelCount);
  const ScreenPoint hovered = NodeCentre(PieceTable.column[1], PieceTable.row[1]);
  for (auto _ : state) {
    DrawSpriteOpaque(SpriteId::Backdrop, 0, 0);
    DrawHoverRing(hovered.x, hovered.y);
    AdvanceGlowPulse();
    DrawBoardPasses();
    DrawSpriteBlended(SpriteId::Pointer, hovered.x, hovered.y, FullAlpha);
    PresentScreen();
  }
}
BENCHMARK(PlayFrame)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
