// A large indexed picture encoded to PNG: a 16384x16384 canvas of a fan of
// lines in two colours, so that the time is the rows' preparation and the
// compressor's, not the drawing.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <vector>

#include "picture/palette_canvas.h"
#include "picture/png_writer.h"

namespace {

using tremolas::PaletteCanvas;
using tremolas::PicturePoint;

void BM_EncodePng(benchmark::State& state) {
  const auto side = static_cast<std::int16_t>(state.range(0));
  PaletteCanvas canvas({side, side});
  constexpr int kLines = 200;
  for (int i = 0; i < kLines; ++i) {
    canvas.SelectPen(i % 2 == 0 ? tremolas::Colour{0x000000} : tremolas::Colour{0x0000ff});
    canvas.MoveTo(PicturePoint::AtPixel(0, static_cast<std::int16_t>(side / 2)));
    canvas.LineTo(PicturePoint::AtPixel(static_cast<std::int16_t>(side - 1),
                                        static_cast<std::int16_t>(static_cast<std::int64_t>(side - 1) * i / kLines)));
  }
  for (auto _ : state) {
    const std::vector<std::uint8_t> png = tremolas::EncodePng(canvas);
    if (png.empty()) state.SkipWithError("the picture was not encoded");
    benchmark::DoNotOptimize(png.data());
  }
}
BENCHMARK(BM_EncodePng)->Arg(16384)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace

BENCHMARK_MAIN();
