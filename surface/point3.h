#pragma once

#include <cmath>

#include "formula/real.h"

namespace tremolas {

// A point (or vector) of space.
struct Point3 {
  Real x = 0;
  Real y = 0;
  Real z = 0;

  bool operator==(const Point3&) const = default;
};

// Each operator computes its components exactly as they would be written out
// one by one, in the same order: pictures depend on the last bit.
inline Point3 operator+(const Point3& a, const Point3& b) { return {a.x + b.x, a.y + b.y, a.z + b.z}; }
inline Point3 operator-(const Point3& a, const Point3& b) { return {a.x - b.x, a.y - b.y, a.z - b.z}; }
inline Point3 operator-(const Point3& a) { return {-a.x, -a.y, -a.z}; }
inline Point3 operator*(Real s, const Point3& a) { return {s * a.x, s * a.y, s * a.z}; }
inline Point3 operator*(const Point3& a, Real s) { return {a.x * s, a.y * s, a.z * s}; }
// A true division of each component, not a product with 1/s.
inline Point3 operator/(const Point3& a, Real s) { return {a.x / s, a.y / s, a.z / s}; }
inline Point3& operator*=(Point3& a, Real s) { return a = a * s; }

inline Real Dot(const Point3& a, const Point3& b) { return a.x * b.x + a.y * b.y + a.z * b.z; }
inline Point3 Cross(const Point3& a, const Point3& b) {
  return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
}

// A vector of the parameter plane.
struct Vector2 {
  Real x = 0;
  Real y = 0;

  bool operator==(const Vector2&) const = default;
};

inline Vector2 operator+(const Vector2& a, const Vector2& b) { return {a.x + b.x, a.y + b.y}; }
inline Vector2 operator-(const Vector2& a, const Vector2& b) { return {a.x - b.x, a.y - b.y}; }
inline Vector2 operator-(const Vector2& a) { return {-a.x, -a.y}; }
inline Vector2 operator*(Real s, const Vector2& a) { return {s * a.x, s * a.y}; }
inline Vector2 operator*(const Vector2& a, Real s) { return {a.x * s, a.y * s}; }
inline Vector2 operator/(const Vector2& a, Real s) { return {a.x / s, a.y / s}; }
inline Vector2& operator+=(Vector2& a, const Vector2& b) { return a = a + b; }

inline Real Dot(const Vector2& a, const Vector2& b) { return a.x * b.x + a.y * b.y; }

// The parameter-plane part (x, y) of a point or vector of space.
inline Vector2 Horizontal(const Point3& a) { return {a.x, a.y}; }

// The sums of the components' sizes, the length the tracers and the pick measure with.
inline Real L1Length(const Vector2& v) { return std::fabs(v.x) + std::fabs(v.y); }
inline Real L1Length(const Point3& a) { return std::fabs(a.x) + std::fabs(a.y) + std::fabs(a.z); }

}  // namespace tremolas
