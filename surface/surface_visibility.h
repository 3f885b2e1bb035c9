#pragma once

#include <cstdint>
#include <optional>

#include "surface/lines_side.h"
#include "surface/point3.h"
#include "surface/screen_point.h"
#include "surface/surface_point.h"

namespace tremolas {

// The face of the surface a point of a curve is seen on: the upper one (the
// side p_u x p_v points to) where the viewer is on that side of the tangent
// plane there.
enum class SurfaceFace : std::uint8_t { kUpper, kLower };

// Whether a point is seen on `side`, given the face turned to the viewer
// there (none for a point of the screen, on no face) and its tests against
// the upper and the lower edges, each asked only when the answer needs it. A
// line drawn on one face is seen only where that face is turned to the viewer,
// and there only if no nearer sheet hides it; on both faces, wherever the face
// turned to the viewer shows. A point behind a nearer sheet of the surface
// lies below that sheet's upper edge and above its lower edge, so it fails
// both tests; a point of the screen that passes either is seen on both faces.
// A rule that knows no edges passes the same test as both.
template <typename Turned, typename AgainstUpper, typename AgainstLower>
bool VisibleOnSide(LinesSide side, Turned turned, AgainstUpper againstUpper, AgainstLower againstLower) {
  switch (side) {
    case LinesSide::kAbove: return againstUpper() && turned() != SurfaceFace::kLower;
    case LinesSide::kBelow: return againstLower() && turned() != SurfaceFace::kUpper;
    case LinesSide::kBothSides: {
      const std::optional<SurfaceFace> face = turned();
      if (face) return *face == SurfaceFace::kUpper ? againstUpper() : againstLower();
      return againstUpper() || againstLower();
    }
  }
  return false;
}

// What a drawing asks of the picture's hidden-surface rule: whether a point
// it draws is seen from the viewer. The graph answers from its visibility
// map; a surface that hides itself in any way answers from its shape.
class SurfaceVisibility {
 public:
  SurfaceVisibility() = default;
  SurfaceVisibility(const SurfaceVisibility&) = delete;
  SurfaceVisibility& operator=(const SurfaceVisibility&) = delete;
  virtual ~SurfaceVisibility() = default;

  // Whether the surface point p, whose image is the pixel `pixel`, is seen
  // on `side` of the surface.
  [[nodiscard]] virtual bool SeesSurfacePoint(const SurfacePoint& p, const ScreenPoint& pixel,
                                              LinesSide side) const = 0;
  // Whether a point of the screen with its depth, on no face, is seen: a
  // point of the outline, of the scaffold.
  [[nodiscard]] virtual bool SeesScreenPoint(const RealScreenPoint& p, LinesSide side) const = 0;
};

}  // namespace tremolas
