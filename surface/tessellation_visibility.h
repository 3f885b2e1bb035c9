#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <vector>

#include "formula/real.h"
#include "surface/point3.h"
#include "surface/surface_point.h"
#include "surface/surface_visibility.h"
#include "surface/view_setup.h"

namespace tremolas {

// The hidden-surface rule of a surface that may hide itself anywhere (a
// closed surface, a surface folded over itself): the surface is cut into
// triangles over a fine grid of its parameter rectangle, kept in a bounding
// volume hierarchy, and a point is seen when the segment from the viewpoint
// to it meets no triangle before it. The triangles of the point's own
// neighbourhood, which a line of sight grazing a curved surface may meet
// short of the point, do not hide it: a hit counts only farther from the
// point than twice the longest side of the triangle hit.
class TessellationVisibility final : public SurfaceVisibility {
 public:
  // Cuts the surface into two triangles a cell of a grid of its rectangle,
  // from its (cellsU + 1) x (cellsV + 1) points row after row of constant
  // v, and keeps them for the view. Cells with a point that is not finite,
  // and triangles of no area (about a pole), are left out.
  void Build(const std::vector<Point3>& points, int cellsU, int cellsV, const ViewSetup& view);

  // Whether the space point p is seen from the viewpoint.
  [[nodiscard]] bool SeesPoint(const Point3& p) const;

  // The face turned to the viewer is that of the triangle nearest p on its
  // line of sight, whose corners go round as u, v do (p_u x p_v).
  [[nodiscard]] bool SeesSurfacePoint(const SurfacePoint& p, const ScreenPoint& pixel, LinesSide side) const override;
  // The point of space whose image is p, at p's depth.
  [[nodiscard]] bool SeesScreenPoint(const RealScreenPoint& p, LinesSide side) const override;

  [[nodiscard]] std::size_t TriangleCount() const { return triangles_.size(); }

 private:
  struct Triangle {
    Point3 a;
    Point3 b;
    Point3 c;
    Real reach = 0;  // a hit nearer the point than this is of its own neighbourhood
  };
  struct Box {
    Point3 low;
    Point3 high;
  };
  struct Node {
    Box box;
    std::uint32_t first = 0;  // a leaf's first triangle, or an inner node's second child
    std::uint32_t count = 0;  // a leaf's triangles; 0 for an inner node
  };
  // Calls hit(triangle, t) for each triangle the line from the viewpoint
  // through `to` meets at V + t·(to − V) with 0 < t < tMax, as long as hit
  // returns true; false when it stopped.
  template <typename Hit>
  bool EachHit(const Point3& to, Real tMax, Hit hit) const;
  // The face turned to the viewer at p: that of the triangle of its own
  // neighbourhood its line of sight meets nearest to it; none when it meets none.
  [[nodiscard]] std::optional<SurfaceFace> FaceAt(const Point3& p) const;
  std::uint32_t BuildNode(std::uint32_t first, std::uint32_t count);
  // The space point whose image is p at its depth; false when there is none.
  [[nodiscard]] bool Unproject(const RealScreenPoint& p, Point3& point) const;

  ViewSetup view_;
  std::vector<Triangle> triangles_;
  std::vector<Node> nodes_;
};

}  // namespace tremolas
