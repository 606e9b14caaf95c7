// raster_bench.cpp: the cost of the CPU pixel work that compositions and headless frames use.
#include <benchmark/benchmark.h>

#include <vector>

#include "tools/picture_samples/jpeg_encode.h"

#include "platform/raster/decode.h"
#include "platform/raster/draw.h"

namespace {

constexpr std::int64_t ScreenWidth = 1920;
constexpr std::int64_t ScreenHeight = 1080;

Image Gradient(std::int64_t width, std::int64_t height) {
  Image image = MakeImage(width, height);
  for (std::int64_t y = 0; y < height; ++y) {
    for (std::int64_t x = 0; x < width; ++x) {
      image.pixels[static_cast<std::size_t>(y * width + x)] =
          PackOpaque({static_cast<std::uint8_t>(x), static_cast<std::uint8_t>(y),
                      static_cast<std::uint8_t>(x + y)});
    }
  }
  return image;
}

// A full-screen picture encoded the way the game's backgrounds are: a JPEG of quality 90.
std::vector<std::uint8_t> ScreenJpeg() {
  const Image picture = Gradient(ScreenWidth, ScreenHeight);
  std::vector<std::uint8_t> samples;
  samples.reserve(picture.pixels.size() * 3);
  for (const std::uint32_t pixel : picture.pixels) {
    samples.push_back(static_cast<std::uint8_t>(pixel >> 16));
    samples.push_back(static_cast<std::uint8_t>(pixel >> 8));
    samples.push_back(static_cast<std::uint8_t>(pixel));
  }
  return EncodeJpeg(ScreenWidth, ScreenHeight, 3, samples, 90);
}

void FullScreenOpaqueBlit(benchmark::State& state) {
  const Image backdrop = Gradient(ScreenWidth, ScreenHeight);
  Image screen = MakeImage(ScreenWidth, ScreenHeight);
  for (auto _ : state) {
    BlitOpaque(screen, backdrop, 0, 0);
    benchmark::DoNotOptimize(screen.pixels.data());
  }
}
BENCHMARK(FullScreenOpaqueBlit)->Unit(benchmark::kMillisecond);

void SmallSpriteBlendedBlit(benchmark::State& state) {
  const Image sprite = Gradient(64, 64);
  Image screen = MakeImage(ScreenWidth, ScreenHeight);
  for (auto _ : state) {
    BlitBlended(screen, sprite, 500, 300, static_cast<int>(state.range(0)));
    benchmark::DoNotOptimize(screen.pixels.data());
  }
}
BENCHMARK(SmallSpriteBlendedBlit)->Arg(255)->Arg(128)->Unit(benchmark::kMicrosecond);

// The lattice stripes of one level backdrop: diagonal pairs every 150 x 300 pixels and a horizontal
// stripe every 150 pixels, all blended at alpha 41.
void BackdropStripes(benchmark::State& state) {
  Image screen = MakeImage(ScreenWidth, ScreenHeight);
  for (auto _ : state) {
    for (std::int64_t j = -900; j <= ScreenHeight + 900; j += 300) {
      for (std::int64_t i = -900; i <= ScreenWidth + 900; i += 150) {
        DrawImageLine(screen, i, j, i - 150, j + 300, {111, 111, 111}, 41);
        DrawImageLine(screen, i, j, i + 150, j + 300, {111, 111, 111}, 41);
      }
    }
    for (std::int64_t k = -900; k <= ScreenHeight + 900; k += 150) {
      DrawImageLine(screen, 0, k, ScreenWidth, k, {111, 111, 111}, 41);
    }
    benchmark::DoNotOptimize(screen.pixels.data());
  }
}
BENCHMARK(BackdropStripes)->Unit(benchmark::kMicrosecond);

// Into a fresh image each time: the memory is touched for the first time by every decode.
void FullScreenJpegDecode(benchmark::State& state) {
  const std::vector<std::uint8_t> bytes = ScreenJpeg();
  for (auto _ : state) {
    benchmark::DoNotOptimize(DecodeJpeg(bytes).image);
  }
}
BENCHMARK(FullScreenJpegDecode)->Unit(benchmark::kMillisecond);

// Into the same image every time, as level set-up does with its recycled picture storage: libjpeg
// writes the image's own pixel format, and only the black keying passes over the pixels again.
void FullScreenJpegDecodeIntoReusedImage(benchmark::State& state) {
  const std::vector<std::uint8_t> bytes = ScreenJpeg();
  Image image;
  for (auto _ : state) {
    benchmark::DoNotOptimize(DecodeJpegInto(bytes, image));
    benchmark::DoNotOptimize(image.pixels.data());
  }
}
BENCHMARK(FullScreenJpegDecodeIntoReusedImage)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
