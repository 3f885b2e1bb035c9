#pragma once

#include <array>
#include <cstdint>
#include <limits>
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
// volume hierarchy (the boxes of the grid's cells, of their blocks of 2 x 2,
// of the blocks of those, and so on), and a point is seen when the segment from the viewpoint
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

 private:
  // A triangle's corners are points of the grid, by their index.
  struct Triangle {
    std::uint32_t a = 0;
    std::uint32_t b = 0;
    std::uint32_t c = 0;
    bool kept = false;  // false for a triangle of no area
  };
  // A box round nothing has its low corner above its high one, so that any
  // box widened by it is the box itself.
  struct Box {
    static constexpr Real kHuge = std::numeric_limits<Real>::infinity();
    Point3 low{kHuge, kHuge, kHuge};
    Point3 high{-kHuge, -kHuge, -kHuge};
  };
  // The boxes of one level of the hierarchy: level 0 holds the cells', each
  // level above the boxes round blocks of 2 x 2 of the level below.
  struct Level {
    int width = 0;
    int height = 0;
    std::vector<Box> boxes;  // row after row
  };
  // A block of a level waiting to be looked into.
  struct Place {
    int level;
    int i;
    int j;
  };
  // Calls hit(triangle, t) for each triangle the line from the viewpoint
  // through `to` meets at V + t·(to − V) with 0 < t < tMax, as long as hit
  // returns true; false when it stopped.
  template <typename Hit>
  bool EachHit(const Point3& to, Real tMax, Hit hit) const;
  // The face turned to the viewer at p: that of the triangle of its own
  // neighbourhood its line of sight meets nearest to it; none when it meets none.
  [[nodiscard]] std::optional<SurfaceFace> FaceAt(const Point3& p) const;
  // A hit nearer the point than this is of its own neighbourhood: twice
  // the triangle's longest side, found only for the triangles a line meets.
  [[nodiscard]] Real Reach(const Triangle& tri) const;
  // The space point whose image is p at its depth; false when there is none.
  [[nodiscard]] bool Unproject(const RealScreenPoint& p, Point3& point) const;

  ViewSetup view_;
  int cellsU_ = 0;
  std::vector<Point3> points_;       // the grid's points
  std::vector<Triangle> triangles_;  // two a cell, row after row
  std::vector<Level> levels_;
};

}  // namespace tremolas
