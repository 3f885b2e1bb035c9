#pragma once

#include <vector>

#include "formula/real.h"
#include "surface/point3.h"
#include "surface/surface.h"

namespace tremolas {

// What a sampling of the parameter rectangle tells about where a surface
// lies in space; the viewer is no part of it.
struct ParametricSample {
  // The surface's points over a (kSteps + 1) x (kSteps + 1) grid of the
  // rectangle, corners and edges included, row after row of constant v.
  static constexpr int kSteps = 32;
  std::vector<Point3> points;
  Point3 lowest;   // the corner of the points' bounding box with the least x, y and z
  Point3 highest;  // the one with the greatest
  Point3 target;   // the box's centre, where the automatic view aims
  // False when some point of the grid is not finite: the surface cannot be
  // placed in a picture.
  bool finite = false;

  [[nodiscard]] Real SideX() const { return highest.x - lowest.x; }
  [[nodiscard]] Real SideY() const { return highest.y - lowest.y; }
};

// Samples the surface over the grid of its parameter rectangle.
ParametricSample SampleParametricSurface(Surface& surface);

// The viewpoint chosen for a surface when the user leaves it to the
// program: three of the box's horizontal sides away from its centre along
// their diagonal, above its top by 0.7 times their sum, as the graph's
// automatic viewpoint puts it over a surface whose sample shows no slope.
Point3 AutomaticParametricViewpoint(const ParametricSample& sample);

}  // namespace tremolas
