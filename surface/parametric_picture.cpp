#include "surface/parametric_picture.h"

namespace tremolas {

ViewSetup ComputeParametricViewSetup(const ParametricSample& sample, const Point3& viewpoint,
                                     const ClientMetrics& metrics, const Magnification& magnification) {
  if (!sample.finite) {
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
  const ParametricGrid grid = EvaluateParametricGrid(surface, picture.view, picture.tracing, pool);
  if (watch != nullptr && !watch->KeepGoing(0.5L)) return false;
  for (const ContourNode& node : TraceParametricContour(surface, picture.view, picture.tracing, grid, pool)) {
    picture.contour.AppendContourNode(node);
  }
  for (const ContourNode& node : TraceParametricBorder(surface, picture.view, picture.tracing)) {
    picture.contour.AppendContourNode(node);
  }
  if (watch != nullptr && !watch->KeepGoing(0.9L)) return false;
  picture.visibility.Build(grid.points, grid.cellsU, grid.cellsV, picture.view);
  return watch == nullptr || watch->KeepGoing(1);
}

ParametricOutcome ComputeParametricPicture(Surface& surface, const std::optional<Point3>& viewpoint,
                                           const ClientMetrics& metrics, const Magnification& magnification,
                                           ParametricPicture& picture, WorkerPool& pool, ComputationWatch* watch) {
  picture.sample = SampleParametricSurface(surface);
  picture.view = ComputeParametricViewSetup(
      picture.sample, viewpoint ? *viewpoint : AutomaticParametricViewpoint(picture.sample), metrics, magnification);
  if (!picture.view.proportionOk) return ParametricOutcome::kRefused;
  return ComputeParametricOutline(surface, picture, pool, watch) ? ParametricOutcome::kReady
                                                                 : ParametricOutcome::kAbandoned;
}

}  // namespace tremolas
