// The compute pipeline from accepted data to the recorded opaque picture,
// for the evaluator benchmark's ten formulas at two client sizes, with the
// evaluations of f counted.
#include <benchmark/benchmark.h>

#include <string>

#include "bench/bench_formulas.h"
#include "platform/headless/headless_backend.h"
#include "shell/domain_entries.h"
#include "shell/program.h"
#include "shell/read_formula.h"

namespace {

using namespace tremolas;

// The program is built and its data read once, outside the timed loop, so an iteration measures
// the recomputation and not the parsing.
void BM_RunPipeline(benchmark::State& state, const char* formula, ClientSize size) {
  HeadlessBackend backend(size);
  Program program(backend.screen(), backend, backend);
  if (ReadFormula(program.state(), formula) != 0 ||
      ReadDomainEntries(program.state(), {"0", "0", "1.5", "1.5", "", "", ""}) != 0) {
    state.SkipWithError("data refused");
    return;
  }
  program.ComputeClientMetrics({0, 0, static_cast<std::int16_t>(size.width), static_cast<std::int16_t>(size.height)});
  // The counter runs on for the life of the formula; taking its value here leaves out whatever was
  // evaluated during set-up.
  const std::uint64_t before = program.state().formula.evaluationCount();
  for (auto _ : state) {
    // Closes the recording and drops the pictures left by the previous iteration, so that they do
    // not pile up from one Recompute to the next. This small cost is inside the timing.
    program.canvas().EndRecording();
    program.canvas().Pictures() = {};
    benchmark::DoNotOptimize(program.Recompute());
  }
  const auto evaluations = static_cast<double>(program.state().formula.evaluationCount() - before);
  state.counters["evaluations"] = benchmark::Counter(evaluations / static_cast<double>(state.iterations()));
  // kIsRate makes the library divide the total by the elapsed time, whereas the counter above is
  // already an average: 5000 evaluations in 10 iterations show as 500.
  state.counters["evals/s"] = benchmark::Counter(evaluations, benchmark::Counter::kIsRate);
}

}  // namespace

int main(int argc, char** argv) {
  for (const ClientSize size : {ClientSize{640, 452}, ClientSize{1920, 1080}}) {
    for (const bench::BenchFormula& entry : bench::kFormulas) {
      const char* formula = entry.text;
      const std::string name = std::to_string(size.width) + "x" + std::to_string(size.height) + "/" + formula;
      benchmark::RegisterBenchmark(name.c_str(), BM_RunPipeline, formula, size)->Unit(benchmark::kMillisecond);
    }
  }
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
