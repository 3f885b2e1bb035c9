/*
 * Turns a parametric surface into a picture in a fixed order: sample, view, outline, visibility.
 * Each step reads what the earlier ones stored in the picture, so the outline can be recomputed
 * alone only while the sample and view in it are current. An optional watch is told the share of
 * work done and can stop the computation between steps or during the grid.
 */
#include "surface/parametric_picture.h"

#include <functional>
#include <optional>

namespace tremolas {

ViewSetup ComputeParametricViewSetup(const ParametricSample& sample, const Point3& viewpoint,
                                     const ClientMetrics& metrics, const Magnification& magnification) {
  if (!sample.finite) {
    // A sample that is not finite gets a view marked as refused, which stops the picture before
    // any tracing.
    ViewSetup refused;
    refused.proportionOk = false;
    return refused;
  }
  const FigureFrame frame{sample.target,   sample.zmin,    sample.zmax,   sample.lowest.x,
                          sample.lowest.y, sample.SideX(), sample.SideY()};
  return ComputeViewSetupOfPoints(sample.boundPoints, frame, viewpoint, metrics, magnification);
}

bool ComputeParametricOutline(Surface& surface, ParametricPicture& picture, WorkerPool& pool, ComputationWatch* watch) {
  picture.contour.Clear();
  picture.tracing = ParametricTracing::For(picture.sample, picture.view, surface.domain());
  // The grid takes about half the work.
  std::function<bool(std::size_t)> keepGoing;
  if (watch != nullptr) {
    // Held as Real so that the division below keeps its fraction: with 64 cells along v there are
    // 65 rows, and 13 rows done report 13 / 65 / 2 = 0.1.
    const Real rows = picture.tracing.cellsV + 1;
    keepGoing = [watch, rows](std::size_t done) { return watch->KeepGoing(done / rows / 2); };
  }
  const std::optional<ParametricGrid> evaluated =
      EvaluateParametricGrid(surface, picture.view, picture.tracing, pool, keepGoing);
  // Stopping here leaves the contour empty, as it was cleared above.
  if (!evaluated || (watch != nullptr && !watch->KeepGoing(0.5L))) return false;
  const ParametricGrid& grid = *evaluated;
  for (const ContourNode& node : TraceParametricContour(surface, picture.view, picture.tracing, grid, pool)) {
    picture.contour.AppendContourNode(node);
  }
  for (const ContourNode& node : TraceParametricBorder(surface, picture.view, picture.tracing)) {
    picture.contour.AppendContourNode(node);
  }
  if (watch != nullptr && !watch->KeepGoing(0.9L)) return false;
  // Reuses the grid's points, so the surface is not evaluated over the grid again. A stop just
  // before this leaves the new contour beside the earlier visibility.
  picture.visibility.Build(grid.points, grid.cellsU, grid.cellsV, picture.view);
  return watch == nullptr || watch->KeepGoing(1);
}

ParametricOutcome ComputeParametricPicture(Surface& surface, const std::optional<Point3>& viewpoint,
                                           const ClientMetrics& metrics, const Magnification& magnification,
                                           ParametricPicture& picture, WorkerPool& pool, ComputationWatch* watch) {
  picture.sample = SampleParametricSurface(surface);
  picture.view = ComputeParametricViewSetup(
      picture.sample, viewpoint ? *viewpoint : AutomaticParametricViewpoint(picture.sample), metrics, magnification);
  // A refusal has already replaced the sample and view, but leaves the contour, tracing and
  // visibility as they were.
  if (!picture.view.proportionOk) return ParametricOutcome::kRefused;
  return ComputeParametricOutline(surface, picture, pool, watch) ? ParametricOutcome::kReady
                                                                 : ParametricOutcome::kAbandoned;
}

}  // namespace tremolas
