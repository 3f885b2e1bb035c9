#pragma once

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>
#include <optional>
#include <vector>

#include "formula/formula.h"
#include "surface/client_metrics.h"
#include "surface/domain_sample.h"
#include "surface/magnification.h"
#include "surface/point3.h"
#include "surface/screen_point.h"

namespace tremolas {

// A projection before the screen scale is known: screen axes u (right) and
// v (down), and the horizontal depth w.
struct RawProjection {
  Real u = 0;
  Real v = 0;
  Real w = 0;
  Real t = 0;  // the perspective factor: positive and finite in front of the viewer

  // Whether the point lies in front of the viewer's plane, where it has an
  // image; behind it, or on it, the projection would mirror it.
  [[nodiscard]] bool InFront() const { return t > 0 && std::isfinite(t); }
};

// The perspective transform from space to client pixels.
struct ViewSetup {
  Point3 viewpoint;       // the viewpoint of the picture: typed, or chosen automatically
  Real viewDistance = 0;  // |viewpoint - T|, T at height f(cx, cy)
  Real heightScale = 0;   // (zmax - zmin) * viewDistance
  Point3 target;          // (cx, cy, zmin) once the set-up is done
  Point3 n;               // unit vector from the target (at height f(cx, cy)) towards the viewer
  Point3 e1;              // screen x axis, scaled to pixels
  Point3 e2;              // screen y axis (downwards), scaled to pixels
  Real k0 = 0;            // (T - V)·n = -distance
  Real vDotN = 0;
  Real vDotE1 = 0;
  Real vDotE2 = 0;
  Real offU = 0;
  Real offV = 0;
  Real depthScale = 0;
  Real depthOffset = 0;
  Real zFloor = 0;  // height of the scaffold floor
  // False when the figure cannot be shown: far taller than wide, partly
  // behind the viewer, or a view whose transform is degenerate or not finite.
  bool proportionOk = false;
  // Why a figure that fits is refused: a point of it lies on or behind the
  // viewer's plane (a figure too tall is refused as such).
  bool behindViewer = false;
  // The part of the screen the picture is shown in, in pixels: the client
  // area once the set-up is done, the whole 16-bit range before.
  struct ShownArea {
    Real left = std::numeric_limits<std::int16_t>::min();
    Real top = std::numeric_limits<std::int16_t>::min();
    Real right = std::numeric_limits<std::int16_t>::max();
    Real bottom = std::numeric_limits<std::int16_t>::max();
  };
  ShownArea shown;

  RawProjection ProjectRaw(const Point3& p) const;
  // The screen point and depth of p before rounding, however far off the
  // window a magnified picture puts it; none when p has no image (it lies on
  // or behind the viewer's plane, or its height is not a number).
  std::optional<RealScreenPoint> ProjectFarPoint(const Point3& p) const;
  // The same, each coordinate and the depth held to the 16-bit range.
  std::optional<RealScreenPoint> ProjectRealPoint(const Point3& p) const;
  // The same point rounded to its pixel and whole depth.
  std::optional<ScreenPoint> ProjectPoint(const Point3& p) const;

  // Whether the chord from a to b lies beyond one side of the client area by
  // more than its own length, so that the piece of curve it stands for, which
  // strays from it by less, cannot be seen: a magnified picture need not
  // follow such a piece closely.
  [[nodiscard]] bool FarOffTheClientArea(const RealScreenPoint& a, const RealScreenPoint& b) const;
};

inline bool ViewSetup::FarOffTheClientArea(const RealScreenPoint& a, const RealScreenPoint& b) const {
  const Real length = TaxicabDistance(a, b);
  return std::max(a.x, b.x) < shown.left - length || std::min(a.x, b.x) > shown.right + length ||
         std::max(a.y, b.y) < shown.top - length || std::min(a.y, b.y) > shown.bottom + length;
}

// Inline: every point of every curve drawn is projected.
inline RawProjection ViewSetup::ProjectRaw(const Point3& p) const {
  const Real t = k0 / (Dot(p, n) - vDotN);
  return {t * (Dot(p, e1) - vDotE1), t * (Dot(p, e2) - vDotE2),
          Dot(Horizontal(viewpoint) - Horizontal(p), Horizontal(n)), t};
}

inline std::optional<RealScreenPoint> ViewSetup::ProjectFarPoint(const Point3& p) const {
  const RawProjection raw = ProjectRaw(p);
  if (!raw.InFront()) return std::nullopt;
  const Real x = raw.u - offU;
  const Real y = raw.v - offV;
  const Real depth = raw.w * depthScale + depthOffset;
  if (std::isnan(x) || std::isnan(y) || std::isnan(depth)) return std::nullopt;
  return RealScreenPoint{x, y, depth};
}

inline std::optional<RealScreenPoint> ViewSetup::ProjectRealPoint(const Point3& p) const {
  const std::optional<RealScreenPoint> far = ProjectFarPoint(p);
  if (!far) return std::nullopt;
  return RealScreenPoint{ClampToScreenRange(far->x), ClampToScreenRange(far->y), ClampToScreenRange(far->depth)};
}

inline std::optional<ScreenPoint> ViewSetup::ProjectPoint(const Point3& p) const {
  const std::optional<RealScreenPoint> real = ProjectRealPoint(p);
  if (!real) return std::nullopt;
  return RoundToScreenPoint(*real);
}

// What the view set-up places a figure by, besides its points: the point
// the view aims at, the figure's height range and the rectangle of the
// plane under which the scaffold's floor lies.
struct FigureFrame {
  Point3 target;
  Real zmin = 0;
  Real zmax = 0;
  Real xmin = 0;
  Real ymin = 0;
  Real sideX = 0;
  Real sideY = 0;
};

// The view fitted to the metrics' frame, then magnified and moved as
// `magnification` says: the projection itself is scaled and shifted, so
// everything computed from the view is exact for the picture as shown.
ViewSetup ComputeViewSetup(Formula& formula, const DomainSample& sample, const Point3& viewpoint,
                           const ClientMetrics& metrics, const Magnification& magnification = {});

// The same for a figure given by its points: their images and the floor's
// corners fix the picture's bounds, as the graph's grid does.
ViewSetup ComputeViewSetupOfPoints(const std::vector<Point3>& points, const FigureFrame& frame, const Point3& viewpoint,
                                   const ClientMetrics& metrics, const Magnification& magnification = {});

// Whether some point of the figure that the view set-up places (the surface
// over its 7 x 7 grid of the domain and the corners of the scaffold floor)
// lies on or behind the plane of the viewer at `viewpoint`, where the
// projection would mirror it: the set-up of such a view sets behindViewer,
// and the data-entry dialog refuses its viewpoint.
[[nodiscard]] bool FigureBehindViewer(Formula& formula, const DomainSample& sample, const Point3& viewpoint);

}  // namespace tremolas
