// The tools on the default surface at two client sizes: a readout pick, each
// curve tool through a fixed point, the mesh of 50 lines and the scaffold,
// with the evaluations of f per run counted; EvalSurface alone on the same
// formula, for the cost of one evaluation; and the pick and a geodesic on
// the gallery's torus and Möbius band at 1920x1080, with their points counted.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <variant>

#include "platform/headless/headless_backend.h"
#include "shell/curvature_readout.h"
#include "shell/domain_entries.h"
#include "shell/program.h"
#include "shell/read_formula.h"
#include "surface/graph_surface.h"
#include "surface/mesh_overlay.h"
#include "surface/parametric_definition.h"
#include "surface/parametric_picture.h"
#include "surface/scaffold_overlay.h"
#include "surface/surface_gallery.h"
#include "surface/visible_segment.h"
#include "tools/coordinate_lines.h"
#include "tools/curve_pen.h"
#include "tools/geodesic_tracer.h"
#include "tools/line_family_tracer.h"
#include "tools/surface_point_pick.h"

namespace {

using namespace tremolas;

// The pixel every default-surface pick and curve starts from is projected from this x and y, so
// changing either constant changes what all those runs measure.
constexpr Real kFixedX = 0.3L;  // in plain view on the default surface
constexpr Real kFixedY = -0.2L;

// Swallows whatever a tool reports and answers a constant tick count, so a tool that asks for the
// time gets the same answer on each run.
class QuietHost final : public ToolHost {
 public:
  void ShowCursor(ToolCursor) override {}
  void FlashMissNotice() override {}
  void ShowToolNotice(ToolNotice) override {}
  std::uint32_t TickCount() override { return 12345; }
};

// The default picture computed as start-up computes it.
class ComputedProgram {
 public:
  // The steps build on one another: formula and domain first, then the client metrics, then the
  // pipeline that computes the picture. After a refusal the constructor still runs to its end with
  // ok_ false, so a caller must ask ok() before using the rest.
  explicit ComputedProgram(ClientSize size) : backend_(size), program_(backend_.screen(), backend_, backend_) {
    ProgramState& state = program_.state();
    ok_ =
        ReadFormula(state, kDefaultFormula) == 0 && ReadDomainEntries(state, {"0", "0", "1.5", "1.5", "", "", ""}) == 0;
    program_.ComputeClientMetrics(
        {0, 0, static_cast<std::int16_t>(size.width), static_cast<std::int16_t>(size.height)});
    // Once a reading has been refused, the && keeps the pipeline from running on it.
    ok_ = ok_ && program_.RunPipeline() == 0;
    program_.canvas().ReplayBasePicture();
    program_.ResetOptions();
    graph_ = std::make_unique<GraphSurface>(state.formula, program_.surface().sample);
  }

  bool ok() const { return ok_; }
  Program& program() { return program_; }
  Formula& formula() { return program_.state().formula; }
  Surface& surface() { return *graph_; }
  ToolSurface tools() { return {*graph_, program_.surface(), program_.state().metrics.clientW}; }
  // The result of ProjectPoint is dereferenced directly, so the fixed point must have a projection
  // at each client size used here. The curve tools call this inside their timed run, while the
  // readout pick calls it once before its loop.
  PixelPoint FixedPixel() {
    const ScreenPoint p = *program_.surface().view.ProjectPoint(graph_->PointAt({kFixedX, kFixedY}));
    return {p.x, p.y};
  }

 private:
  // Declared before program_, which is constructed with it: members are built in this order and
  // destroyed in reverse, so the backend outlives the program.
  HeadlessBackend backend_;
  Program program_;
  std::unique_ptr<GraphSurface> graph_;
  bool ok_ = false;
};

// Runs `tool` once per iteration on the program's canvas, the screen and the
// recording, which go back to the bare surface now and then (untimed).
void RunTool(benchmark::State& state, ClientSize size,
             const std::function<void(ComputedProgram&, VisibleSegmentDrawer&, CurvePen&, ToolHost&)>& tool) {
  ComputedProgram computed(size);
  if (!computed.ok()) {
    state.SkipWithError("default surface refused");
    return;
  }
  Program& program = computed.program();
  QuietHost host;
  VisibleSegmentDrawer drawer(computed.surface(), program.surface().view, program.surface().map, program.canvas());
  CurvePen pen(drawer, program.canvas(), program.state().linesSide, SurfaceMode::kOpaque);
  tool(computed, drawer, pen, host);  // the columns the pick uses are sorted once for all
  std::uint64_t evaluations = 0;
  constexpr std::int64_t kRunsBetweenRestores = 50;
  std::int64_t runs = 0;  // State::iterations() stays 0 inside the loop
  for (auto _ : state) {
    // With 120 runs the restore comes before runs 0, 50 and 100. The first one also takes away
    // what the untimed call above drew.
    if (runs++ % kRunsBetweenRestores == 0) {
      // Pausing the timer has a cost of its own, which is why the restore is done once in 50 runs
      // and not before each.
      state.PauseTiming();
      program.Restore();
      state.ResumeTiming();
    }
    // Read after the restore and again right after the tool, so the difference holds the tool's
    // evaluations and none that a restore might make.
    const std::uint64_t before = computed.formula().evaluationCount();
    tool(computed, drawer, pen, host);
    evaluations += computed.formula().evaluationCount() - before;
  }
  // An average: 12,000 evaluations over 3 iterations are reported as 4,000.
  state.counters["evaluations"] =
      benchmark::Counter(static_cast<double>(evaluations) / static_cast<double>(state.iterations()));
}

// One iteration evaluates a 100 by 100 grid whose x and y run from -0.75 to -0.75 + 99 * 0.015 =
// 0.735. DoNotOptimize keeps the compiler from dropping the unused values.
void BM_EvalSurface(benchmark::State& state) {
  Formula formula;
  if (formula.Read(kDefaultFormula) != 0) {
    state.SkipWithError("formula refused");
    return;
  }
  constexpr int kSide = 100;
  for (auto _ : state) {
    for (int i = 0; i < kSide; ++i) {
      for (int j = 0; j < kSide; ++j) {
        benchmark::DoNotOptimize(formula.EvalSurface(-0.75L + i * 0.015L, -0.75L + j * 0.015L));
      }
    }
  }
  // Each iteration counts as 10,000 items, so the reported rate is that of single evaluations.
  state.SetItemsProcessed(state.iterations() * kSide * kSide);
  // Every run carries the same counters, as the CSV format needs.
  state.counters["evaluations"] = benchmark::Counter(kSide * kSide);
}

// Times the whole readout: the pick, the curvature values at the picked point and their conversion
// to texts. Nothing is drawn in the loop, so it needs no restores and does not go through RunTool.
void BM_ReadoutPick(benchmark::State& state, ClientSize size) {
  ComputedProgram computed(size);
  if (!computed.ok()) {
    state.SkipWithError("default surface refused");
    return;
  }
  ToolSurface surface = computed.tools();
  const PixelPoint at = computed.FixedPixel();
  const TracingParameters& tracing = computed.program().surface().tracing;
  // Taken after FixedPixel, so finding the pixel adds nothing to the count.
  const std::uint64_t before = computed.formula().evaluationCount();
  for (auto _ : state) {
    const PickOutcome pick = PickSurfacePoint(surface, at.x, at.y, 1);
    benchmark::DoNotOptimize(ReadoutTexts(CurvatureValuesAt(surface.surface, tracing, pick.point)));
  }
  state.counters["evaluations"] = benchmark::Counter(
      static_cast<double>(computed.formula().evaluationCount() - before) / static_cast<double>(state.iterations()));
}

// A parametric surface of the gallery at 1920x1080 with the tools' picture
// of it: the pick along the line of sight at the pixel of a fixed point, and
// a geodesic dragged from there, in the transparent mode (the drawing's
// visibility is the outline's).
enum class ParametricTool : std::uint8_t { kPick, kGeodesic };

void BM_ParametricTool(benchmark::State& state, std::string_view entryName, ParametricTool tool) {
  const GalleryEntry* entry = FindGalleryEntry(entryName);
  // Null both for an unknown name and for an entry of another kind. Either way the reading stays
  // empty and ends in the same skip as a definition that was refused.
  const auto* parametric = entry == nullptr ? nullptr : std::get_if<GalleryParametric>(&entry->surface);
  ParametricReading reading;
  if (parametric != nullptr) reading = ReadParametricDefinition(parametric->Definition());
  if (reading.surface == nullptr) {
    state.SkipWithError("no such parametric surface");
    return;
  }
  Surface& surface = *reading.surface;
  const ClientMetrics metrics = ClientMetrics::FromClientRect({0, 0, 1920, 1080});
  ParametricPicture outline;
  WorkerPool pool(1);
  if (ComputeParametricPicture(surface, std::nullopt, metrics, {}, outline, pool) != ParametricOutcome::kReady) {
    state.SkipWithError("view refused");
    return;
  }
  // Needs the view that ComputeParametricPicture has just put into outline, so it cannot move
  // above that call.
  SurfacePicture picture = ToolPictureOf(surface.domain(), outline.view);
  ToolSurface tools{surface, picture, metrics.clientW, SheetSearch::kLineOfSight};
  const ParameterDomain& d = surface.domain();
  // Fractions of the domain, so that one rule fits each gallery entry: with u and v both from 0 to
  // 10 the point would be u = 3, v = 4.
  const Point3 fixed = surface.PointAt({d.uMin + 0.3L * (d.uMax - d.uMin), d.vMin + 0.4L * (d.vMax - d.vMin)});
  const ScreenPoint at = *picture.view.ProjectPoint(fixed);
  PixelCanvas canvas({1920, 1080});
  VisibleSegmentDrawer drawer(surface, picture.view, outline.visibility, canvas);
  CurvePen pen(drawer, canvas, LinesSide::kAbove, SurfaceMode::kTransparent);
  QuietHost host;
  const std::uint64_t before = reading.surface->evaluationCount();
  // Unlike RunTool, this loop does not restore the canvas, so each geodesic is drawn over the ones
  // before it.
  for (auto _ : state) {
    if (tool == ParametricTool::kPick) {
      benchmark::DoNotOptimize(PickSurfacePoint(tools, at.x, at.y, 1));
    } else {
      // The same last three arguments as in the geodesic run on the default surface, so that the
      // two runs differ in surface and not in gesture.
      TraceGeodesic(tools, pen, host, at.x, at.y, 40, -10, 1);
    }
  }
  // Points of the surface, each three formulas' values.
  state.counters["evaluations"] = benchmark::Counter(static_cast<double>(reading.surface->evaluationCount() - before) /
                                                     static_cast<double>(state.iterations()));
}

// Joins size and name into a label such as "640x452/geodesic". The lambda captures client and tool
// by value because it runs only later, from RunSpecifiedBenchmarks, when these parameters are
// gone. A plain function pointer is enough, as the lambdas passed in capture nothing.
void Register(const std::string& size, const char* name, ClientSize client,
              void (*tool)(ComputedProgram&, VisibleSegmentDrawer&, CurvePen&, ToolHost&)) {
  benchmark::RegisterBenchmark((size + "/" + name).c_str(), [client, tool](benchmark::State& state) {
    RunTool(state, client, tool);
  })->Unit(benchmark::kMicrosecond);
}

}  // namespace

int main(int argc, char** argv) {
  // Registered once, outside the loop over sizes, since it has no client area. The formula in the
  // label is plain text, while the run reads kDefaultFormula: change both together.
  benchmark::RegisterBenchmark("EvalSurface/x*y*(x*y+0.7)", BM_EvalSurface);
  for (const ClientSize size : {ClientSize{640, 452}, ClientSize{1920, 1080}}) {
    const std::string name = std::to_string(size.width) + "x" + std::to_string(size.height);
    benchmark::RegisterBenchmark((name + "/readout_pick").c_str(), BM_ReadoutPick, size)->Unit(benchmark::kMicrosecond);
    Register(name, "asymptotic_lines", size,
             [](ComputedProgram& c, VisibleSegmentDrawer&, CurvePen& pen, ToolHost& host) {
               ToolSurface surface = c.tools();
               const PixelPoint at = c.FixedPixel();
               TraceLineFamily(surface, pen, host, LineKind::kAsymptotic, at.x, at.y, 1);
             });
    Register(name, "curvature_lines", size,
             [](ComputedProgram& c, VisibleSegmentDrawer&, CurvePen& pen, ToolHost& host) {
               ToolSurface surface = c.tools();
               const PixelPoint at = c.FixedPixel();
               TraceLineFamily(surface, pen, host, LineKind::kCurvature, at.x, at.y, 1);
             });
    Register(name, "geodesic", size, [](ComputedProgram& c, VisibleSegmentDrawer&, CurvePen& pen, ToolHost& host) {
      ToolSurface surface = c.tools();
      const PixelPoint at = c.FixedPixel();
      TraceGeodesic(surface, pen, host, at.x, at.y, 40, -10, 1);
    });
    Register(name, "coordinate_lines", size,
             [](ComputedProgram& c, VisibleSegmentDrawer&, CurvePen& pen, ToolHost& host) {
               ToolSurface surface = c.tools();
               const PixelPoint at = c.FixedPixel();
               CoordinateLinesTool(surface, pen, host, at.x, at.y, 1);
             });
    // MeshLines is called inside the timed run, so the time covers building the 50 lines as well
    // as drawing them.
    Register(name, "mesh_50", size, [](ComputedProgram& c, VisibleSegmentDrawer& drawer, CurvePen&, ToolHost&) {
      DrawMesh(MeshLines(c.surface(), c.program().surface().sample, 50), drawer, c.program().canvas(),
               LinesSide::kAbove, SurfaceMode::kOpaque);
    });
    // Works from the corners of the computed picture and draws through the drawer alone, without
    // the pen.
    Register(name, "scaffold", size, [](ComputedProgram& c, VisibleSegmentDrawer& drawer, CurvePen&, ToolHost&) {
      DrawScaffold(c.program().surface().corners, drawer, c.program().state().metrics, SurfaceMode::kOpaque);
    });
  }
  // These are lookup keys for FindGalleryEntry; a name it does not find shows up as a skipped run
  // with an error.
  for (const char* entry : {"toro", "moebius"}) {
    // The first element spells out std::pair, which fixes the list's type; the second is then
    // converted to it.
    for (const auto& [name, tool] :
         {std::pair{"pick", ParametricTool::kPick}, {"geodesic", ParametricTool::kGeodesic}}) {
      benchmark::RegisterBenchmark(("1920x1080/" + std::string(entry) + "_" + name).c_str(), BM_ParametricTool, entry,
                                   tool)
          ->Unit(benchmark::kMicrosecond);
    }
  }
  // Takes the library's own flags, such as a filter, out of argv, so it has to come before the
  // run.
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
