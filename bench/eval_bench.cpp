// EvalSurface against the same formulas written natively, on a 1000 × 1000
// grid over [-1.5, 1.5]². Prints both times per formula, their ratio, and
// last a line "ratios: geomean=G max=M".
#include <benchmark/benchmark.h>

#include <charconv>
#include <cmath>
#include <cstdio>
#include <map>
#include <string>

#include "bench/bench_formulas.h"
#include "formula/formula.h"

namespace {

using tremolas::Real;
using tremolas::bench::BenchFormula;
using tremolas::bench::kFormulas;

constexpr int kGridSide = 1000;
constexpr Real kLow = -1.5L;
// A thousand points leave 999 steps between them, so the last index lands on the far edge: -1.5 +
// 999 * (3 / 999) = 1.5.
constexpr Real kStep = 3.0L / (kGridSide - 1);

// Adds up the function's values at all the grid's points, x fixed along each inner row. Every
// value enters the sum that the caller hands to DoNotOptimize, so no evaluation can be dropped as
// unused.
template <typename Evaluate>
Real SumOverGrid(Evaluate&& evaluate) {
  Real sum = 0;
  for (int i = 0; i < kGridSide; ++i) {
    const Real x = kLow + i * kStep;
    for (int j = 0; j < kGridSide; ++j) sum += evaluate(x, kLow + j * kStep);
  }
  return sum;
}

void BM_EvalSurface(benchmark::State& state, const BenchFormula& formula) {
  tremolas::Formula compiled;
  // The text is read once, before the timed loop, so the times hold evaluation alone.
  // SkipWithError does not leave the function, hence the return.
  if (compiled.Read(formula.text) != 0) {
    state.SkipWithError("formula refused");
    return;
  }
  for (auto _ : state) {
    benchmark::DoNotOptimize(SumOverGrid([&](Real x, Real y) { return compiled.EvalSurface(x, y); }));
  }
}

void BM_Native(benchmark::State& state, const BenchFormula& formula) {
  // The pointer itself is volatile and read again in each iteration, so the compiler cannot assume
  // which function it holds and inline it into the grid loop.
  auto* volatile native = formula.native;
  for (auto _ : state) {
    Real (*f)(Real, Real) = native;
    benchmark::DoNotOptimize(SumOverGrid([&](Real x, Real y) { return f(x, y); }));
  }
}

// A figure with two decimals, written without the C library's locale.
std::string TwoDecimals(double value) {
  char text[32];
  char* end = std::to_chars(text, text + sizeof text, value, std::chars_format::fixed, 2).ptr;
  // to_chars writes no terminating zero, so the string is built from the range it filled.
  return {text, end};
}

// Collects the real time per iteration of every run and prints the ratios.
class RatioReporter : public benchmark::ConsoleReporter {
 public:
  void ReportRuns(const std::vector<Run>& runs) override {
    ConsoleReporter::ReportRuns(runs);
    // Keyed by the full benchmark name, which Finalize rebuilds from the prefix and the formula's
    // text; a later run of the same name replaces the earlier one.
    for (const Run& run : runs) times_[run.benchmark_name()] = run.GetAdjustedRealTime();
  }
  void Finalize() override {
    ConsoleReporter::Finalize();
    double logSum = 0;
    double largest = 0;
    int count = 0;
    std::printf("%-30s %14s %14s %7s\n", "formula", "EvalSurface ms", "native ms", "ratio");
    for (const BenchFormula& formula : kFormulas) {
      const double evaluated = times_["EvalSurface/" + std::string(formula.text)];
      const double native = times_["Native/" + std::string(formula.text)];
      // A name missing from the map reads as 0, so a formula whose native run was filtered out is
      // passed over instead of divided by.
      if (native <= 0) continue;
      const double ratio = evaluated / native;
      std::printf("%-30s %14s %14s %7s\n", formula.text, TwoDecimals(evaluated).c_str(), TwoDecimals(native).c_str(),
                  TwoDecimals(ratio).c_str());
      logSum += std::log(ratio);
      largest = std::max(largest, ratio);
      ++count;
    }
    if (count > 0) {
      // The geometric mean is the exponential of the mean logarithm: ratios 2 and 8 give 4, where
      // the arithmetic mean would give 5.
      std::printf("ratios: geomean=%s max=%s\n", TwoDecimals(std::exp(logSum / count)).c_str(),
                  TwoDecimals(largest).c_str());
    }
  }

 private:
  std::map<std::string, double> times_;
};

}  // namespace

int main(int argc, char** argv) {
  for (const BenchFormula& formula : kFormulas) {
    benchmark::RegisterBenchmark(("EvalSurface/" + std::string(formula.text)).c_str(), BM_EvalSurface, formula)
        ->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark(("Native/" + std::string(formula.text)).c_str(), BM_Native, formula)
        ->Unit(benchmark::kMillisecond);
  }
  benchmark::Initialize(&argc, argv);
  RatioReporter reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  benchmark::Shutdown();
  return 0;
}
