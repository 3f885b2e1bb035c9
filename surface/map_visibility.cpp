#include "surface/map_visibility.h"

#include <optional>

namespace tremolas {

namespace {
// The step of the differences that find the face turned to the viewer, as a
// share of the distance to the viewer: far below a pixel, far above the
// rounding of the heights.
constexpr Real kFaceStepShare = 1e-7L;

// The face turned to the viewer at the surface point p, from the side of
// its tangent plane the viewer is on, with forward differences (two more
// points of the surface).
std::optional<SurfaceFace> FaceTurnedToViewer(Surface& surface, const ViewSetup& view, const SurfacePoint& p) {
  const Real step = view.viewDistance * kFaceStepShare;
  const SurfaceFrame frame = surface.ForwardFrame(p, {step, step});
  return surface.ViewerSide(frame, view.viewpoint) > 0 ? SurfaceFace::kUpper : SurfaceFace::kLower;
}

constexpr auto kOnNoFace = [] { return std::optional<SurfaceFace>(); };
}  // namespace

bool MapVisibility::SeesSurfacePoint(const SurfacePoint& p, const ScreenPoint& pixel, LinesSide side) const {
  return VisibleOnSide(
      side, [&] { return FaceTurnedToViewer(surface_, view_, p); }, [&] { return map_.VisibleAgainstUpper(pixel); },
      [&] { return map_.VisibleAgainstLower(pixel); });
}

bool MapVisibility::SeesScreenPoint(const RealScreenPoint& p, LinesSide side) const {
  return VisibleOnSide(
      side, kOnNoFace, [&] { return map_.VisibleAgainstUpper(p.x, p.y, p.depth); },
      [&] { return map_.VisibleAgainstLower(p.x, p.y, p.depth); });
}

}  // namespace tremolas
