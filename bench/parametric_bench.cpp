// The main job of a picture at 1920x1080, from the surface to its opaque
// outline drawn: each parametric surface of the gallery against the default
// graph x*y*(x*y+0.7) over [-1.5, 1.5]², on the same workers.
#include <benchmark/benchmark.h>

#include <string>
#include <variant>

#include "picture/drawing_context.h"
#include "surface/available_processors.h"
#include "surface/domain_sample.h"
#include "surface/graph_surface.h"
#include "surface/outline_heights.h"
#include "surface/parametric_definition.h"
#include "surface/parametric_picture.h"
#include "surface/surface_drawing.h"
#include "surface/surface_gallery.h"
#include "surface/surface_picture.h"
#include "surface/visible_segment.h"

namespace {

using namespace tremolas;

// Lines drawn go nowhere: the drawing's cost is the visibility's.
class NoCanvas final : public DrawingContext {
 public:
  using DrawingContext::LineTo;
  using DrawingContext::MoveTo;
  void SetMode(DrawMode /*mode*/) override {}
  void SelectPen(Colour /*colour*/) override {}
  void SetLineStyle(LineStyle /*style*/) override {}
  // The points have no other use here, so DoNotOptimize keeps the compiler from discarding the
  // work that computed them.
  void MoveTo(PicturePoint to) override { benchmark::DoNotOptimize(to); }
  void LineTo(PicturePoint to) override { benchmark::DoNotOptimize(to); }
  void TextOut(std::int16_t /*x*/, std::int16_t /*y*/, std::string_view /*text*/) override {}
};

const ClientMetrics kMetrics = ClientMetrics::FromClientRect({0, 0, 1920, 1080});

// The pool is made on the first call and then shared by all the benchmarks, so the graph and the
// parametric surfaces run on the same number of threads and pictures do not each start their own.
WorkerPool& Workers() {
  static WorkerPool pool(AvailableProcessors());
  return pool;
}

// Times the whole chain for a graph: sample, view, outline, then drawing. The formula and the
// inputs are prepared outside the loop, so reading the text is not counted.
void BM_DefaultGraph(benchmark::State& state) {
  Formula formula;
  if (formula.Read("x*y*(x*y+0.7)") != 0) {
    state.SkipWithError("formula refused");
    return;
  }
  SurfaceInputs inputs;
  inputs.sideX = inputs.sideY = 3;
  inputs.autoViewpoint = true;
  NoCanvas canvas;
  for (auto _ : state) {
    // Nothing kept from one picture to the next, as for new data.
    OutlineHeights heights;
    SurfacePicture picture;
    // The order matters: the view is computed from the sample, and ComputeOutline receives the
    // picture with both already set. The drawer and DrawSurface come last because they take the
    // picture's map and contour.
    picture.sample = SampleDomain(formula, inputs);
    picture.view = ComputeViewSetup(formula, picture.sample, ViewpointOf(picture.sample, inputs), kMetrics);
    ComputeOutline(formula, kMetrics, picture, Workers(), heights);
    GraphSurface graph(formula, picture.sample);
    VisibleSegmentDrawer drawer(graph, picture.view, picture.map, canvas);
    DrawSurface(picture.contour, drawer, SurfaceMode::kOpaque);
  }
}

void BM_Parametric(benchmark::State& state, ParametricDefinition definition) {
  // Read once ahead of the timed loop, so each iteration measures only the picture. A refused
  // definition leaves the surface null, which must be caught before it is dereferenced below.
  ParametricReading reading = ReadParametricDefinition(definition);
  if (reading.surface == nullptr) {
    state.SkipWithError("definition refused");
    return;
  }
  NoCanvas canvas;
  std::size_t segments = 0;
  for (auto _ : state) {
    // A new picture each time, so nothing computed in one iteration shortens the next.
    ParametricPicture picture;
    if (ComputeParametricPicture(*reading.surface, std::nullopt, kMetrics, {}, picture, Workers()) !=
        ParametricOutcome::kReady) {
      state.SkipWithError("view refused");
      return;
    }
    VisibleSegmentDrawer drawer(*reading.surface, picture.view, picture.visibility, canvas);
    DrawSurface(picture.contour, drawer, SurfaceMode::kOpaque);
    // The surface and the metrics are the same in every iteration, so the last picture's contour
    // size is kept and reported beside the time as a plain count, neither summed nor averaged.
    segments = picture.contour.size();
  }
  state.counters["segments"] = benchmark::Counter(static_cast<double>(segments));
}

}  // namespace

int main(int argc, char** argv) {
  benchmark::RegisterBenchmark("1920x1080/graph x*y*(x*y+0.7)", BM_DefaultGraph)->Unit(benchmark::kMillisecond);
  for (const GalleryEntry& entry : SurfaceGallery()) {
    // The gallery's entries are a variant; get_if gives null for those that are not parametric,
    // and they get no benchmark.
    if (const auto* parametric = std::get_if<GalleryParametric>(&entry.surface)) {
      const std::string name = "1920x1080/" + std::string(entry.name);
      benchmark::RegisterBenchmark(name.c_str(), BM_Parametric, parametric->Definition())
          ->Unit(benchmark::kMillisecond);
    }
  }
  // Initialize takes the library's own flags out of the arguments, and must precede the run for a
  // filter or a repetition count to apply to it.
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
