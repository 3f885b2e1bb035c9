#pragma once

#include "surface/point3.h"

namespace tremolas {

// A point of the surface with the parameter point it lies over: what a
// curve drawn on the surface is made of, so that a piece between two of its
// points can be halved in the parameter plane and lifted again.
struct SurfacePoint {
  Vector2 uv;
  Point3 p;

  bool operator==(const SurfacePoint&) const = default;
};

}  // namespace tremolas
