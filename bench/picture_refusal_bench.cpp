// picture_refusal_bench.cpp: how long the decoders take over crafted costly pictures, each of which
// must be refused (or, for the last two, show what a picture at the size limit costs).
#include <benchmark/benchmark.h>

#include <functional>

#include "tools/picture_samples/crafted_pictures.h"

#include "platform/raster/decode.h"

namespace {

// Blocks of 8 x 8 pixels in a greyscale picture of 8192 x 8192, at 4 per baseline byte.
constexpr int LimitSideBaselineBytes = 8192 / 8 * 8192 / 8 / 4;

void Decode(benchmark::State& state, const std::function<PictureBytes()>& make) {
  const PictureBytes bytes = make();
  bool refused = false;
  for (auto _ : state) {
    const DecodedPicture picture = bytes[0] == 'B' ? DecodeBmp(bytes) : DecodeJpeg(bytes);
    refused = !picture.image;
    benchmark::DoNotOptimize(picture.image);
  }
  state.counters["bytes"] = static_cast<double>(bytes.size());
  state.counters["refused"] = refused ? 1 : 0;
}

void Register(const char* name, std::function<PictureBytes()> make) {
  benchmark::RegisterBenchmark(name, [make](benchmark::State& state) { Decode(state, make); })
      ->Unit(benchmark::kMillisecond)
      ->MeasureProcessCPUTime()
      ->UseRealTime();
}

const int Registered = [] {
  Register("JpegClaiming32768x32768", [] { return BaselineJpeg(32768, 32768, 100); });
  Register("JpegOf8192x8192DataRunsOut", [] { return BaselineJpeg(8192, 8192, 100); });
  Register("ProgressiveNeeding3600MBOfCoefficients",
           [] { return ProgressiveJpeg(32768, 18432, 3, 0, 20); });
  Register("ProgressiveOf8192x8192DataRunsOut",
           [] { return ProgressiveJpeg(8192, 8192, 3, 2, 20); });
  Register("ProgressiveOf8192x8192WithAllItsData",
           [] { return ProgressiveJpeg(8192, 8192, 3, 0, 8192 / 8 * 8192 / 8 * 3 / 8); });
  Register("ArithmeticOf8192x8192", [] { return ArithmeticJpeg(8192, 8192, 20); });
  Register("OneBitBmpOf16384x16384", [] { return OneBitBmp(16384, 16384); });
  Register("ProgressiveOf64ScansOn8x8", [] { return ProgressiveJpeg(8, 8, 1, 63, 1); });
  // The price of the limit itself: a valid 8192 x 8192 picture of 256 KiB, and the same file with
  // its last byte of data missing, which the count of its coded bits finds before decoding.
  Register("ValidJpegOf8192x8192", [] { return BaselineJpeg(8192, 8192, LimitSideBaselineBytes); });
  Register("JpegOf8192x8192LastByteMissing",
           [] { return BaselineJpeg(8192, 8192, LimitSideBaselineBytes - 1); });
  // The same valid file cut short by its last 100 bytes, end marker included, as a copy broken off
  // half-way leaves it.
  Register("JpegOf8192x8192CutShort", [] {
    PictureBytes bytes = BaselineJpeg(8192, 8192, LimitSideBaselineBytes);
    bytes.resize(bytes.size() - 100);
    return bytes;
  });
  return 0;
}();

}  // namespace

BENCHMARK_MAIN();
