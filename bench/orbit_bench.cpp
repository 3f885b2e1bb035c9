// A drag around the surface: for each formula of the evaluator benchmark, 72
// viewpoints 5° apart around the vertical line through the view's target
// point, at two client sizes, the picture carrying a mesh of 20 lines and
// three tool curves. Each position is timed from the new viewpoint to the
// finished picture in the screen's pixels; a position's time is the median
// of its repeated drags. Reports the median and the worst position per
// formula and last one line
//   orbit: 1920x1080 median_ms=M worst_ms=W; 3840x2160 median_ms=M worst_ms=W
// over all formulas (the worst is that of the worst formula).
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <map>
#include <numbers>
#include <string>
#include <vector>

#include "platform/headless/headless_backend.h"
#include "shell/domain_entries.h"
#include "shell/overlay_commands.h"
#include "shell/program.h"
#include "shell/read_formula.h"
#include "surface/visible_segment.h"
#include "tools/coordinate_lines.h"
#include "tools/curve_pen.h"
#include "tools/geodesic_tracer.h"
#include "tools/line_family_tracer.h"

namespace {

using namespace tremolas;

const char* const kFormulas[] = {
    "x*y*(x*y+0.7)", "x^2+y^2", "x^2-y^2", "x*y", "sin(3*x)*cos(2*y)", "exp(-(x^2+y^2))*cos(4*x)",
    "sqrt(1+x^2+y^2)", "(x^2+3*y^2)*exp(1-x^2-y^2)", "ln(1+x^2+y^2)*atan(x-y)", "tanh(3*x*y)+abs(x)^0.5*0.1",
};

constexpr int kPositions = 72;
constexpr Real kStepDegrees = 360.0L / kPositions;

class QuietHost final : public ToolHost {
 public:
  void ShowCursor(CursorRole) override {}
  void FlashMissNotice() override {}
  void ShowToolNotice(ToolNotice) override {}
  std::uint32_t TickCount() override { return 12345; }
};

Colour CurveColour(CurveTool tool) {
  switch (tool) {
    case CurveTool::kAsymptotic: return Rgb(0, 0, 255);
    case CurveTool::kCurvature: return Rgb(255, 0, 0);
    case CurveTool::kGeodesic: return Rgb(0, 150, 0);
    case CurveTool::kCoordinate: return Rgb(200, 200, 200);
  }
  return kBlack;
}

// The program on one formula's surface with its automatic viewpoint, the
// three curves traced once on it and kept as their surface points.
class OrbitProgram {
 public:
  OrbitProgram(const char* formula, ClientSize size)
      : backend_(size), program_(backend_.screen(), backend_, backend_) {
    ProgramState& state = program_.state();
    ok_ = ReadFormula(state, formula) == 0 &&
          ReadDomainEntries(state, {"0", "0", "1.5", "1.5", "", "", ""}) == 0;
    program_.ComputeClientMetrics(
        {0, 0, static_cast<std::int16_t>(size.width), static_cast<std::int16_t>(size.height)});
    ok_ = ok_ && program_.RunPipeline() == 0;
    program_.canvas().ReplayBasePicture();
    program_.ResetOptions();
    if (!ok_) return;
    start_ = state.viewpoint;
    TraceCurves();
  }

  bool ok() const { return ok_ && !curves_.empty(); }

  // The viewpoint turned `degrees` around the vertical line through the target.
  Point3 Turned(Real degrees) const {
    const SurfacePicture& surface = program_.surface();
    const Real cx = surface.sample.centreX;
    const Real cy = surface.sample.centreY;
    const Real a = degrees * std::numbers::pi_v<Real> / 180;
    const Real dx = start_.x - cx;
    const Real dy = start_.y - cy;
    return {cx + dx * std::cos(a) - dy * std::sin(a), cy + dx * std::sin(a) + dy * std::cos(a), start_.z};
  }

  // The whole picture for viewpoint v, as a new computation draws it.
  void Frame(const Point3& v) {
    ProgramState& state = program_.state();
    Canvas& canvas = program_.canvas();
    canvas.EndRecording();
    canvas.ClearPictureArea(state.metrics.clientRect);
    PictureState& pictures = canvas.Pictures();
    pictures.opaqueBase = Picture();
    pictures.transparentBase = Picture();
    pictures.pictureSlot[pictures.slotToggle] = Picture();
    state.viewpoint = v;
    state.autoViewpoint = false;
    if (program_.Recompute() != 0) return;
    PaintMesh(program_, backend_);
    DrawCurves();
  }

 private:
  void TraceCurves() {
    SurfacePicture& surface = program_.surface();
    ProgramState& state = program_.state();
    VisibleSegmentDrawer drawer(state.formula, surface.view, surface.map, program_.canvas());
    CurvePen pen(drawer, program_.canvas(), state.linesSide, true, &curves_);
    ToolSurface tools{state.formula, surface, state.metrics.clientW};
    QuietHost host;
    const auto pixel = [&](Real x, Real y) {
      const std::optional<ScreenPoint> p = surface.view.ProjectPoint({x, y, state.formula.EvalSurface(x, y)});
      return p ? *p : ScreenPoint{};
    };
    const ScreenPoint a = pixel(0.3L, -0.2L);
    TraceLineFamily(tools, pen, host, LineKind::kCurvature, a.x, a.y, 1);
    const ScreenPoint b = pixel(-0.4L, 0.1L);
    TraceGeodesic(tools, pen, host, b.x, b.y, 40, -10, 1);
    const ScreenPoint c = pixel(0.1L, 0.5L);
    CoordinateLinesTool(tools, pen, host, c.x, c.y, 1);
    std::erase_if(curves_, [](const LoggedCurve& curve) { return curve.points.empty(); });
  }

  void DrawCurves() {
    SurfacePicture& surface = program_.surface();
    ProgramState& state = program_.state();
    VisibleSegmentDrawer drawer(state.formula, surface.view, surface.map, program_.canvas());
    CurvePen pen(drawer, program_.canvas(), state.linesSide, state.surfaceMode == SurfaceMode::kOpaque);
    for (const LoggedCurve& curve : curves_) {
      pen.SetColour(CurveColour(curve.tool));
      pen.MoveTo(curve.points.front());
      for (std::size_t i = 1; i < curve.points.size(); ++i) pen.LineTo(curve.points[i]);
    }
  }

  HeadlessBackend backend_;
  Program program_;
  bool ok_ = false;
  Point3 start_;
  CurveLog curves_;
};

// Milliseconds per position of every size, all formulas together.
std::map<std::string, std::vector<double>> gPositionTimes;

double Median(std::vector<double> values) {
  if (values.empty()) return 0;
  std::sort(values.begin(), values.end());
  const std::size_t n = values.size();
  return n % 2 == 1 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
}

void BM_Orbit(benchmark::State& state, const char* formula, ClientSize size, const std::string& sizeName) {
  OrbitProgram orbit(formula, size);
  if (!orbit.ok()) {
    state.SkipWithError("surface refused");
    return;
  }
  std::vector<std::vector<double>> samples(kPositions);
  for (auto _ : state) {
    for (int k = 0; k < kPositions; ++k) {
      const Point3 v = orbit.Turned(k * kStepDegrees);
      const auto begin = std::chrono::steady_clock::now();
      orbit.Frame(v);
      const auto end = std::chrono::steady_clock::now();
      samples[k].push_back(std::chrono::duration<double, std::milli>(end - begin).count());
    }
  }
  std::vector<double> perPosition;
  for (std::vector<double>& s : samples) perPosition.push_back(Median(s));
  std::vector<double>& all = gPositionTimes[sizeName];
  all.insert(all.end(), perPosition.begin(), perPosition.end());
  state.counters["median_ms"] = Median(perPosition);
  state.counters["worst_ms"] = *std::max_element(perPosition.begin(), perPosition.end());
}

}  // namespace

int main(int argc, char** argv) {
  const std::vector<std::pair<std::string, ClientSize>> sizes = {{"1920x1080", {1920, 1080}},
                                                                  {"3840x2160", {3840, 2160}}};
  for (const auto& [name, size] : sizes) {
    for (const char* formula : kFormulas) {
      benchmark::RegisterBenchmark((name + "/" + formula).c_str(), BM_Orbit, formula, size, name)
          ->Unit(benchmark::kMillisecond)
          ->Iterations(5);
    }
  }
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  std::printf("orbit:");
  const char* separator = " ";
  for (const auto& [name, size] : sizes) {
    const std::vector<double>& all = gPositionTimes[name];
    if (all.empty()) continue;
    std::printf("%s%s median_ms=%.2f worst_ms=%.2f", separator, name.c_str(), Median(all),
                *std::max_element(all.begin(), all.end()));
    separator = "; ";
  }
  std::printf("\n");
  return 0;
}
