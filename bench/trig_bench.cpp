// The evaluator's sine and cosine against the library's long-double ones,
// per call on arguments swept as a picture's rows sweep them, and the
// picture they are most of: tremolas-render drawing sin(40*x)*sin(40*y) at
// 1920x1080 to a PNG, timed by the CPU time of the whole process (all its
// threads, from wait4). Last a line "trig: sin(40*x)*sin(40*y) 1920x1080
// cpu_ms=M" with the median over the runs. TREMOLAS_RENDER in the
// environment names another build's program, to compare the two.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "bench/program_run.h"
#include "formula/sin_cos.h"

namespace {

using tremolas::Real;

constexpr int kArguments = 1 << 16;
constexpr Real kSweep = 60;  // 40·x for x in [-1.5, 1.5]

std::vector<Real> SweptArguments() {
  std::vector<Real> arguments(kArguments);
  for (int i = 0; i < kArguments; ++i) arguments[i] = -kSweep + 2 * kSweep * i / kArguments;
  return arguments;
}

template <Real (*F)(Real)>
void BM_Wave(benchmark::State& state) {
  const std::vector<Real> arguments = SweptArguments();
  for (auto _ : state) {
    Real sum = 0;
    for (const Real x : arguments) sum += F(x);
    benchmark::DoNotOptimize(sum);
  }
  state.SetItemsProcessed(state.iterations() * kArguments);
}

Real LibrarySin(Real x) { return std::sin(x); }
Real LibraryCos(Real x) { return std::cos(x); }

BENCHMARK(BM_Wave<tremolas::SinOf>)->Name("SinOf");
BENCHMARK(BM_Wave<LibrarySin>)->Name("sinl");
BENCHMARK(BM_Wave<tremolas::CosOf>)->Name("CosOf");
BENCHMARK(BM_Wave<LibraryCos>)->Name("cosl");

std::vector<double> pictureCpuMs;

void BM_Picture(benchmark::State& state) {
  const std::string file = (std::filesystem::temp_directory_path() / "tremolas-trig-bench.png").string();
  const char* program = std::getenv("TREMOLAS_RENDER");
  const std::vector<std::string> arguments{program != nullptr ? program : TREMOLAS_RENDER,
                                           "--formula",
                                           "sin(40*x)*sin(40*y)",
                                           "--size",
                                           "1920x1080",
                                           "-o",
                                           file};
  double total = 0;
  for (auto _ : state) {
    const tremolas::bench::ProgramRun run = tremolas::bench::RunProgram(arguments);
    if (!run.exitedWithSuccess) {
      state.SkipWithError("tremolas-render failed");
      break;
    }
    total += run.cpuMs;
    pictureCpuMs.push_back(run.cpuMs);
  }
  state.counters["cpu_ms"] = total / static_cast<double>(std::max<benchmark::IterationCount>(state.iterations(), 1));
  std::filesystem::remove(file);
}

BENCHMARK(BM_Picture)
    ->Name("Picture/sin(40*x)*sin(40*y)/1920x1080")
    ->Unit(benchmark::kMillisecond)
    ->Iterations(15)
    ->UseRealTime();

}  // namespace

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  if (!pictureCpuMs.empty()) {
    std::vector<double> sorted = pictureCpuMs;
    std::sort(sorted.begin(), sorted.end());
    char median[32];
    const auto end =
        std::to_chars(median, median + sizeof median, sorted[sorted.size() / 2], std::chars_format::fixed, 1).ptr;
    std::printf("trig: sin(40*x)*sin(40*y) 1920x1080 cpu_ms=%.*s\n", static_cast<int>(end - median), median);
  }
  return 0;
}
