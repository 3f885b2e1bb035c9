// The main job from the command line, whole processes as a user runs them:
// tremolas-render drawing each of the ten formulas of eval_bench to a PNG
// and to an SVG at 640x480, 1920x1080 and 3840x2160, and to a PNG at twice
// 1920x1080 through --scale. bench/peer_main_job.sh times the same pictures
// against another plotting program. Render/version, the same program asked
// only for its version, is the floor a whole process cannot go below.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "bench/bench_formulas.h"
#include "bench/program_run.h"

namespace {

using tremolas::bench::kFormulas;

struct RenderCase {
  const char* size;
  const char* extension;
  const char* scale;
};

const RenderCase kCases[] = {
    {"640x480", "png", "1"},   {"640x480", "svg", "1"},   {"1920x1080", "png", "1"}, {"1920x1080", "svg", "1"},
    {"3840x2160", "png", "1"}, {"3840x2160", "svg", "1"}, {"1920x1080", "png", "2"},
};

void BM_Render(benchmark::State& state, std::vector<std::string> arguments) {
  for (auto _ : state) {
    if (!tremolas::bench::RunProgram(arguments).exitedWithSuccess) {
      state.SkipWithError("tremolas-render failed");
      return;
    }
  }
}

}  // namespace

int main(int argc, char** argv) {
  const std::filesystem::path output = std::filesystem::temp_directory_path() / "tremolas-render-bench";
  std::filesystem::create_directories(output);
  benchmark::RegisterBenchmark("Render/version", BM_Render, std::vector<std::string>{TREMOLAS_RENDER, "--version"})
      ->Unit(benchmark::kMillisecond)
      ->UseRealTime();
  for (const RenderCase& c : kCases) {
    for (const auto& formula : kFormulas) {
      const std::string file = (output / (std::string("picture.") + c.extension)).string();
      std::string name = std::string("Render/") + c.extension + "/" + c.size;
      if (std::string(c.scale) != "1") name += "/scale" + std::string(c.scale);
      benchmark::RegisterBenchmark((name + "/" + formula.text).c_str(), BM_Render,
                                   std::vector<std::string>{TREMOLAS_RENDER, "--formula", formula.text, "--size",
                                                            c.size, "--scale", c.scale, "-o", file})
          ->Unit(benchmark::kMillisecond)
          ->UseRealTime();
    }
  }
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  std::filesystem::remove_all(output);
  return 0;
}
