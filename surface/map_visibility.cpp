#include "surface/map_visibility.h"

#include <optional>

#include "surface/contour_function.h"

namespace tremolas {

namespace {
// The step of the differences that find the face turned to the viewer, as a
// share of the distance to the viewer: far below a pixel, far above the
// rounding of the heights.
constexpr Real kFaceStepShare = 1e-7L;

// The face turned to the viewer at the surface point p, from G with forward
// differences (two more evaluations of f).
std::optional<SurfaceFace> FaceTurnedToViewer(Formula& formula, const ViewSetup& view, const Point3& p) {
  const Real step = view.viewDistance * kFaceStepShare;
  const ContourHeights heights{p.z, formula.EvalSurface(p.x + step, p.y), formula.EvalSurface(p.x, p.y + step)};
  const bool upper = ContourFunction(formula, view.viewpoint, step, step).FromHeights(p.x, p.y, heights).positive;
  return upper ? SurfaceFace::kUpper : SurfaceFace::kLower;
}

constexpr auto kOnNoFace = [] { return std::optional<SurfaceFace>(); };
}  // namespace

bool MapVisibility::SeesSurfacePoint(const Point3& p, const ScreenPoint& pixel, LinesSide side) const {
  return VisibleOnSide(
      side, [&] { return FaceTurnedToViewer(formula_, view_, p); }, [&] { return map_.VisibleAgainstUpper(pixel); },
      [&] { return map_.VisibleAgainstLower(pixel); });
}

bool MapVisibility::SeesScreenPoint(const RealScreenPoint& p, LinesSide side) const {
  return VisibleOnSide(
      side, kOnNoFace, [&] { return map_.VisibleAgainstUpper(p.x, p.y, p.depth); },
      [&] { return map_.VisibleAgainstLower(p.x, p.y, p.depth); });
}

}  // namespace tremolas
