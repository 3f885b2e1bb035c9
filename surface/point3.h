#pragma once

#include "formula/real.h"

namespace tremolas {

// A point (or vector) of space.
struct Point3 {
  Real x = 0;
  Real y = 0;
  Real z = 0;

  bool operator==(const Point3&) const = default;
};

inline Point3 operator-(const Point3& a, const Point3& b) { return {a.x - b.x, a.y - b.y, a.z - b.z}; }

inline Real Dot3(const Point3& a, const Point3& b) { return a.x * b.x + a.y * b.y + a.z * b.z; }

// A vector of the parameter plane.
struct Vector2 {
  Real x = 0;
  Real y = 0;
};

inline Real Dot2(const Vector2& a, const Vector2& b) { return a.x * b.x + a.y * b.y; }

}  // namespace tremolas
