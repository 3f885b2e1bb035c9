// A drag around the surface: for each formula of the evaluator benchmark, 72
// turns of 5° around the vertical line through the view's target point, at
// two client sizes, fitted to the window and magnified 8 times about its
// centre, the picture carrying a mesh of 20 lines and three tool curves kept
// on the surface. Each position is timed from the turn of the viewpoint to
// the finished picture in the screen's pixels; a position's time is the
// median of its repeated drags. Reports the median and the worst position
// per formula and last the lines
//   orbit: 1920x1080 median_ms=M worst_ms=W; 3840x2160 ...; 1920x1080x8 ...; 3840x2160x8 ...
//   orbit smooth: 1920x1080 median_ms=M worst_ms=W; 3840x2160 median_ms=M worst_ms=W
// over all formulas (the worst is that of the worst formula), the second
// with smooth lines: each position timed until the window has the pixels
// it shows.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <map>
#include <string>
#include <vector>

#include "bench/bench_formulas.h"
#include "formula/fixed_point_text.h"
#include "platform/headless/headless_backend.h"
#include "shell/domain_entries.h"
#include "shell/overlay_commands.h"
#include "shell/program.h"
#include "shell/read_formula.h"
#include "shell/smooth_screen.h"
#include "shell/tool_clicks.h"

namespace {

using namespace tremolas;

constexpr int kPositions = 72;
constexpr Real kStepDegrees = 360.0L / kPositions;

// The program on one formula's surface from its automatic viewpoint, with
// the mesh of 20 lines and three curves drawn by the tools as a user draws
// them (lines of curvature, a geodesic dragged, coordinate lines), kept on
// the surface.
class OrbitProgram {
 public:
  OrbitProgram(const char* formula, ClientSize size, Real magnification, LineDrawing lines)
      : backend_(size),
        program_(backend_.screen(), backend_, backend_),
        clicks_(program_, backend_),
        smooth_(program_.canvas(), program_.state()) {
    ProgramState& state = program_.state();
    state.lineDrawing = lines;
    (void)backend_.CreateMainWindow();
    while (backend_.PeekMessage()) {
    }
    ok_ = ReadFormula(state, formula) == 0 && ReadDomainEntries(state, {"0", "0", "1.5", "1.5", "", "", ""}) == 0;
    program_.ComputeClientMetrics(
        {0, 0, static_cast<std::int16_t>(size.width), static_cast<std::int16_t>(size.height)});
    ok_ = ok_ && program_.RunPipeline() == 0;
    program_.canvas().ReplayBasePicture();
    program_.ResetOptions();
    if (!ok_) return;
    PaintMesh(program_, backend_);
    Click(ToolMode::kCurvatureLines, 0.3L, -0.2L, {0, 0});
    Click(ToolMode::kGeodesic, -0.4L, 0.1L, {40, -10});
    Click(ToolMode::kCoordinateLines, 0.1L, 0.5L, {0, 0});
    const FittedCentre centre = FittedCentre::Of(state.metrics);
    if (magnification != 1) ok_ = static_cast<bool>(program_.MagnifyView(magnification, centre.x, centre.y));
  }

  bool ok() const { return ok_ && program_.state().marks.size() == 4; }

  // The next position of the drag, the whole picture drawn for it and made
  // into the pixels the window shows.
  void Turn() {
    program_.TurnView({kStepDegrees, 0, 1});
    benchmark::DoNotOptimize(smooth_.Shown(backend_.screen()).Bgrx().data());
  }

 private:
  void Click(ToolMode tool, Real x, Real y, PixelPoint drag) {
    ProgramState& state = program_.state();
    state.toolMode = tool;
    const std::optional<ScreenPoint> p = program_.surface().view.ProjectPoint({x, y, state.formula.EvalSurface(x, y)});
    if (!p) return;
    const PixelPoint at{p->x, p->y};
    const PixelPoint end{static_cast<std::int16_t>(at.x + drag.x), static_cast<std::int16_t>(at.y + drag.y)};
    if (tool == ToolMode::kGeodesic) backend_.Post(WindowMessage::Of(MessageKind::kMouseMove, end));
    backend_.Post(WindowMessage::Of(MessageKind::kButtonUp, end));
    backend_.MoveCursor(at);
    clicks_.OnButtonDown(at);
    while (backend_.PeekMessage()) {
    }
  }

  HeadlessBackend backend_;
  Program program_;
  ToolClicks clicks_;
  SmoothScreen smooth_;
  bool ok_ = false;
};

// Milliseconds per position of every size, all formulas together.
std::map<std::string, std::vector<double>> gPositionTimes;

double Median(std::vector<double> values) {
  if (values.empty()) return 0;
  std::sort(values.begin(), values.end());
  const std::size_t n = values.size();
  return n % 2 == 1 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
}

// A client size of the drag, the picture's magnification in it and how its
// lines are drawn; the name is that of the client size and magnification.
struct OrbitView {
  std::string name;
  ClientSize size;
  Real magnification;
  LineDrawing lines = LineDrawing::kExact;
  [[nodiscard]] std::string Key() const { return (lines == LineDrawing::kSmooth ? "smooth/" : "") + name; }
};

void BM_Orbit(benchmark::State& state, const char* formula, const OrbitView& view) {
  OrbitProgram orbit(formula, view.size, view.magnification, view.lines);
  if (!orbit.ok()) {
    state.SkipWithError("surface refused, or a mark not drawn");
    return;
  }
  std::vector<std::vector<double>> samples(kPositions);
  for (auto _ : state) {
    for (int k = 0; k < kPositions; ++k) {
      const auto begin = std::chrono::steady_clock::now();
      orbit.Turn();
      const auto end = std::chrono::steady_clock::now();
      samples[k].push_back(std::chrono::duration<double, std::milli>(end - begin).count());
    }
  }
  std::vector<double> perPosition;
  for (std::vector<double>& s : samples) perPosition.push_back(Median(s));
  std::vector<double>& all = gPositionTimes[view.Key()];
  all.insert(all.end(), perPosition.begin(), perPosition.end());
  state.counters["median_ms"] = Median(perPosition);
  state.counters["worst_ms"] = *std::max_element(perPosition.begin(), perPosition.end());
}

// The line of one kind of drawing: its views' medians and worst positions.
void PrintLine(const char* title, const std::vector<OrbitView>& views) {
  std::printf("%s:", title);
  const char* separator = " ";
  for (const OrbitView& view : views) {
    const std::vector<double>& all = gPositionTimes[view.Key()];
    if (all.empty()) continue;
    const Real worst = *std::max_element(all.begin(), all.end());
    std::printf("%s%s median_ms=%s worst_ms=%s", separator, view.name.c_str(),
                FixedPointText(Median(all), 0, 2).c_str(), FixedPointText(worst, 0, 2).c_str());
    separator = "; ";
  }
  std::printf("\n");
}

}  // namespace

int main(int argc, char** argv) {
  constexpr Real kMagnified = 8;
  const std::vector<OrbitView> views = {{"1920x1080", {1920, 1080}, 1},
                                        {"3840x2160", {3840, 2160}, 1},
                                        {"1920x1080x8", {1920, 1080}, kMagnified},
                                        {"3840x2160x8", {3840, 2160}, kMagnified}};
  const std::vector<OrbitView> smoothViews = {{"1920x1080", {1920, 1080}, 1, LineDrawing::kSmooth},
                                              {"3840x2160", {3840, 2160}, 1, LineDrawing::kSmooth}};
  for (const std::vector<OrbitView>* kind : {&views, &smoothViews}) {
    for (const OrbitView& view : *kind) {
      for (const bench::BenchFormula& entry : bench::kFormulas) {
        const char* formula = entry.text;
        benchmark::RegisterBenchmark((view.Key() + "/" + formula).c_str(), BM_Orbit, formula, view)
            ->Unit(benchmark::kMillisecond)
            ->Iterations(5);
      }
    }
  }
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  PrintLine("orbit", views);
  PrintLine("orbit smooth", smoothViews);
  return 0;
}
