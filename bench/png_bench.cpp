// A large indexed picture encoded to PNG: a 16384x16384 canvas of a fan of
// lines in two colours, so that the time is the rows' preparation and the
// compressor's, not the drawing. DeflateFloor is zlib alone compressing the
// same rows, already packed, at the writer's level: the floor of the encoding.
#include <benchmark/benchmark.h>
#include <zlib.h>

#include <cstdint>
#include <span>
#include <vector>

#include "picture/palette_canvas.h"
#include "picture/png_writer.h"

namespace {

using tremolas::PaletteCanvas;
using tremolas::PicturePoint;

PaletteCanvas Fan(std::int16_t side) {
  PaletteCanvas canvas({side, side});
  constexpr int kLines = 200;
  for (int i = 0; i < kLines; ++i) {
    canvas.SelectPen(i % 2 == 0 ? tremolas::Colour{0x000000} : tremolas::Colour{0x0000ff});
    canvas.MoveTo(PicturePoint::AtPixel(0, static_cast<std::int16_t>(side / 2)));
    canvas.LineTo(PicturePoint::AtPixel(static_cast<std::int16_t>(side - 1),
                                        static_cast<std::int16_t>(static_cast<std::int64_t>(side - 1) * i / kLines)));
  }
  return canvas;
}

void BM_EncodePng(benchmark::State& state) {
  const PaletteCanvas canvas = Fan(static_cast<std::int16_t>(state.range(0)));
  for (auto _ : state) {
    const std::vector<std::uint8_t> png = tremolas::EncodePng(canvas);
    if (png.empty()) state.SkipWithError("the picture was not encoded");
    benchmark::DoNotOptimize(png.data());
  }
}
BENCHMARK(BM_EncodePng)->Arg(16384)->Unit(benchmark::kMillisecond)->UseRealTime();

// The fan with a short line inverted over white, as the mesh inverts: the
// inverting makes a colour (blue's inverse) that no pixel takes, which the
// file leaves out.
void BM_EncodePngWithAColourLeftOut(benchmark::State& state) {
  const auto side = static_cast<std::int16_t>(state.range(0));
  PaletteCanvas canvas = Fan(side);
  canvas.SetMode(tremolas::DrawMode::Not);
  canvas.MoveTo(PicturePoint::AtPixel(0, static_cast<std::int16_t>(side - 1)));
  canvas.LineTo(PicturePoint::AtPixel(static_cast<std::int16_t>(side / 8), static_cast<std::int16_t>(side - 1)));
  for (auto _ : state) {
    const std::vector<std::uint8_t> png = tremolas::EncodePng(canvas);
    if (png.empty()) state.SkipWithError("the picture was not encoded");
    benchmark::DoNotOptimize(png.data());
  }
}
BENCHMARK(BM_EncodePngWithAColourLeftOut)->Arg(16384)->Unit(benchmark::kMillisecond)->UseRealTime();

// The fan's three colours are two bits a pixel; each row starts with its
// filter byte (none), as in the file.
void BM_DeflateFloor(benchmark::State& state) {
  const auto side = static_cast<std::int16_t>(state.range(0));
  const PaletteCanvas canvas = Fan(side);
  const std::size_t rowBytes = 1 + (static_cast<std::size_t>(side) + 3) / 4;
  std::vector<std::uint8_t> rows(rowBytes * static_cast<std::size_t>(side), 0);
  for (std::int32_t y = 0; y < side; ++y) {
    const std::span<const std::uint8_t> indices = canvas.Row(y);
    for (std::size_t x = 0; x < indices.size(); ++x) {
      rows[y * rowBytes + 1 + x / 4] |= static_cast<std::uint8_t>(indices[x] << (6 - 2 * (x % 4)));
    }
  }
  constexpr int kLevel = 6;
  std::vector<Bytef> out(compressBound(rows.size()));
  for (auto _ : state) {
    uLongf length = out.size();
    if (compress2(out.data(), &length, rows.data(), rows.size(), kLevel) != Z_OK) state.SkipWithError("zlib failed");
    benchmark::DoNotOptimize(out.data());
  }
}
BENCHMARK(BM_DeflateFloor)->Arg(16384)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace

BENCHMARK_MAIN();
