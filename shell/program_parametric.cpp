// The computation of a parametric surface's picture, beside the graph's in
// program.cpp.
#include <algorithm>
#include <array>
#include <memory>
#include <optional>
#include <utility>

#include "shell/program.h"
#include "tools/tool_surface.h"

namespace tremolas {
namespace {

// More overflows than this while the surface is placed in the picture
// refuse it, as they refuse a graph's formula.
constexpr std::int32_t kMostOverflows = 5;

// The scaffold of a surface that is no graph stands under its box: the
// floor's corners under the box's, and posts up to the box's lowest corners.
CornerPoints ScaffoldCorners(const ParametricPicture& parametric) {
  const ParametricSample& sample = parametric.sample;
  const ViewSetup& view = parametric.view;
  CornerPoints corners;
  constexpr std::array<std::array<int, 2>, 4> kCyclic{{{0, 0}, {1, 0}, {1, 1}, {0, 1}}};
  for (std::size_t k = 0; k < kCyclic.size(); ++k) {
    const Real x = sample.lowest.x + kCyclic[k][0] * sample.SideX();
    const Real y = sample.lowest.y + kCyclic[k][1] * sample.SideY();
    corners.floorCorners[k] = view.ProjectFarPoint({x, y, view.zFloor});
    corners.surfaceCorners[k] = view.ProjectFarPoint({x, y, sample.lowest.z});
  }
  return corners;
}

// The picture in the graph's terms, as the program and its tools read it:
// the outline, the view and the point it aims at, the parameter
// rectangle's measures as a domain sample.
SurfacePicture PictureInGraphTerms(const ParameterDomain& domain, const ParametricPicture& parametric) {
  SurfacePicture picture = ToolPictureOf(domain, parametric.view);
  picture.sample.target = parametric.sample.target;
  picture.contour = parametric.contour;
  picture.corners = ScaffoldCorners(parametric);
  return picture;
}

// Whether a point of the sample lies on or behind the plane of the viewer
// the view was set up for: a viewer inside a closed surface is told so,
// rather than that the figure its mirrored points make is too tall.
bool SampleBehindViewer(const ParametricPicture& picture) {
  const ViewSetup& view = picture.view;
  return std::ranges::any_of(picture.sample.points,
                             [&view](const Point3& p) { return !(Dot(p, view.n) - view.vDotN < 0); });
}

}  // namespace

ErrorCode Program::ComputeParametricSurface() {
  abandoned_ = false;
  const std::shared_ptr<ParametricSurface>& surface = state_.parametricSurface;
  surface->ResetOverflowCount();
  // Computed aside: an abandoned or refused computation leaves the last one in place.
  parametricPending_ = std::make_unique<ShownParametric>();
  parametricPending_->surface = surface;
  ParametricPicture& next = parametricPending_->picture;
  std::optional<Point3> typed;
  if (!state_.autoViewpoint) typed = state_.viewpoint;
  std::optional<ComputationProgress> progress = Progress();
  const ParametricOutcome outcome = ComputeParametricPicture(*surface, typed, state_.metrics, state_.magnification,
                                                             next, workers_, progress ? &*progress : nullptr);
  if (outcome == ParametricOutcome::kAbandoned) {
    parametricPending_.reset();
    abandoned_ = true;
    return error::kNone;
  }
  if (outcome == ParametricOutcome::kRefused) {
    return next.view.behindViewer || SampleBehindViewer(next) ? error::kFigureBehindViewer : error::kFigureTooTall;
  }
  if (surface->overflowCount() > kMostOverflows) return error::kTooManyOverflows;
  pending_ = PictureInGraphTerms(surface->domain(), next);
  if (state_.autoViewpoint) state_.viewpoint = next.view.viewpoint;
  state_.proportionOk = true;
  std::swap(surface_, pending_);
  std::swap(parametric_, parametricPending_);
  return error::kNone;
}

}  // namespace tremolas
