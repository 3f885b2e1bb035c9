// A drag around the surface: for each formula of the evaluator benchmark,
// and for the torus and the Möbius band of "Ejemplos ->", 72
// turns of 5° around the vertical line through the view's target point, at
// two client sizes, fitted to the window and magnified 8 times about its
// centre, the picture carrying a mesh of 20 lines and three tool curves kept
// on the surface. Each position is timed from the turn of the viewpoint to
// the finished picture in the screen's pixels; a position's time is the
// median of its repeated drags. Reports the median and the worst position
// per formula and last the lines
//   orbit: 1920x1080 median_ms=M worst_ms=W; 3840x2160 ...; 1920x1080x8 ...; 3840x2160x8 ...
//   orbit smooth: 1920x1080 median_ms=M worst_ms=W; 3840x2160 median_ms=M worst_ms=W
//   orbit parametric: 1920x1080 median_ms=M worst_ms=W; 3840x2160 ...; 1920x1080x8 ...; 3840x2160x8 ...
// over all formulas (the worst is that of the worst formula), the second
// with smooth lines: each position timed until the window has the pixels
// it shows; the third over the two parametric surfaces.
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
#include "shell/gallery_examples.h"
#include "shell/overlay_commands.h"
#include "shell/program.h"
#include "shell/read_formula.h"
#include "shell/smooth_screen.h"
#include "shell/tool_clicks.h"
#include "surface/parametric_surface.h"
#include "surface/surface_gallery.h"

namespace {

using namespace tremolas;

constexpr int kPositions = 72;
constexpr Real kStepDegrees = 360.0L / kPositions;

// What is turned round: a graph's formula over the rectangle [-0.75, 0.75]²,
// or a parametric surface of the gallery.
struct OrbitSurface {
  std::string name;
  const char* formula = nullptr;
  const GalleryEntry* parametric = nullptr;
};

// The program on one surface from its automatic viewpoint, with the mesh of
// 20 lines and three curves drawn by the tools as a user draws them (lines
// of curvature, a geodesic dragged, coordinate lines), kept on the surface.
class OrbitProgram {
 public:
  OrbitProgram(const OrbitSurface& surface, ClientSize size, Real magnification, LineDrawing lines)
      : backend_(size),
        program_(backend_.screen(), backend_, backend_),
        clicks_(program_, backend_),
        smooth_(program_.canvas(), program_.state()) {
    ProgramState& state = program_.state();
    state.lineDrawing = lines;
    (void)backend_.CreateMainWindow();
    while (backend_.PeekMessage()) {
    }
    if (surface.parametric != nullptr) {
      ok_ = TakeGalleryEntry(state, *surface.parametric) == error::kNone;
    } else {
      ok_ = ReadFormula(state, surface.formula) == 0 &&
            ReadDomainEntries(state, {"0", "0", "1.5", "1.5", "", "", ""}) == 0;
    }
    program_.ComputeClientMetrics(
        {0, 0, static_cast<std::int16_t>(size.width), static_cast<std::int16_t>(size.height)});
    ok_ = ok_ && program_.RunPipeline() == 0;
    program_.canvas().ReplayBasePicture();
    program_.ResetOptions();
    if (!ok_) return;
    PaintMesh(program_, backend_);
    // The graph's points are (x, y) in its rectangle; a parametric
    // surface's the same shares of its parameter rectangle's sides about
    // its centre, so that they fall on the surface's pixels.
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
    const std::optional<ScreenPoint> p = program_.surface().view.ProjectPoint(SurfacePointAt(x, y));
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

  Point3 SurfacePointAt(Real x, Real y) {
    ProgramState& state = program_.state();
    if (state.surfaceKind == SurfaceKind::kGraph) return {x, y, state.formula.EvalSurface(x, y)};
    const ParameterDomain& d = state.parametricSurface->domain();
    const Real share = 1 / Real{1.5L};
    return state.parametricSurface->PointAt(
        {(d.uMin + d.uMax) / 2 + x * share * (d.uMax - d.uMin), (d.vMin + d.vMax) / 2 + y * share * (d.vMax - d.vMin)});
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
  bool parametric = false;
  [[nodiscard]] std::string Key() const {
    return std::string(lines == LineDrawing::kSmooth ? "smooth/" : "") + (parametric ? "parametric/" : "") + name;
  }
};

void BM_Orbit(benchmark::State& state, const OrbitSurface& surface, const OrbitView& view) {
  OrbitProgram orbit(surface, view.size, view.magnification, view.lines);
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
  const std::vector<OrbitView> parametricViews = [&views] {
    std::vector<OrbitView> same = views;
    for (OrbitView& view : same) view.parametric = true;
    return same;
  }();
  std::vector<OrbitSurface> graphs;
  for (const bench::BenchFormula& entry : bench::kFormulas) graphs.push_back({entry.text, entry.text, nullptr});
  std::vector<OrbitSurface> parametric;
  for (const char* name : {"toro", "moebius"}) parametric.push_back({name, nullptr, FindGalleryEntry(name)});
  for (const std::vector<OrbitView>* kind : {&views, &smoothViews, &parametricViews}) {
    for (const OrbitView& view : *kind) {
      for (const OrbitSurface& surface : view.parametric ? parametric : graphs) {
        benchmark::RegisterBenchmark((view.Key() + "/" + surface.name).c_str(), BM_Orbit, surface, view)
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
  PrintLine("orbit parametric", parametricViews);
  return 0;
}
