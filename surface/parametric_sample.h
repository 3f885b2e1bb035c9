#pragma once

#include <vector>

#include "formula/real.h"
#include "surface/automatic_viewpoint.h"
#include "surface/point3.h"
#include "surface/surface.h"

namespace tremolas {

// What a sampling of the parameter rectangle tells about where a surface
// lies in space; the viewer is no part of it. A graph typed as a map
// (u, v, f(u, v)) samples as the graph's own domain sample does, so that its
// view is the graph's.
struct ParametricSample {
  // The surface's points over a (kSteps + 1) x (kSteps + 1) grid of the
  // rectangle, corners and edges included, row after row of constant v.
  static constexpr int kSteps = 32;
  std::vector<Point3> points;
  // The points the view is fitted to: the first corner, then a 7 x 7 grid
  // of the rectangle, as the graph's view set-up takes them.
  std::vector<Point3> boundPoints;
  Point3 lowest;   // the corner of the points' bounding box with the least x, y and z
  Point3 highest;  // the one with the greatest
  Point3 target;   // the surface point over the rectangle's centre, where the view aims
  // The least and greatest heights over an 11 x 11 grid inside the
  // rectangle, and where they lie across the box's horizontal rectangle,
  // divided 10 times along x and along y.
  Real zmin = 0;
  Real zmax = 0;
  SampleIndex highestAt;
  SampleIndex lowestAt;
  // False when some point sampled is not finite: the surface cannot be
  // placed in a picture.
  bool finite = false;

  [[nodiscard]] Real SideX() const { return highest.x - lowest.x; }
  [[nodiscard]] Real SideY() const { return highest.y - lowest.y; }
};

// Samples the surface over the grids of its parameter rectangle.
ParametricSample SampleParametricSurface(Surface& surface);

// The viewpoint chosen for a surface when the user leaves it to the
// program: the graph's automatic viewpoint over the box's horizontal
// rectangle, on the side of the lowest sample as seen from the highest.
Point3 AutomaticParametricViewpoint(const ParametricSample& sample);

}  // namespace tremolas
