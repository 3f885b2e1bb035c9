#pragma once

#include <cstdint>

#include "formula/real.h"
#include "surface/point3.h"

namespace tremolas {

// What one edge of the parameter rectangle is on the surface.
enum class EdgeJoin : std::uint8_t {
  kBorder,        // an edge of the surface: drawn as border
  kSeam,          // the same points as the opposite edge, in the same order (a cylinder, a torus)
  kReversedSeam,  // the same points as the opposite edge, in reverse order (a Möbius band)
  kCollapsed,     // the whole edge is one point (a pole of the sphere)
};

// The parameter rectangle [uMin, uMax] x [vMin, vMax] and what each of its
// four edges is. For a graph u and v are x and y and every edge is a border.
struct ParameterDomain {
  Real uMin = 0;
  Real uMax = 0;
  Real vMin = 0;
  Real vMax = 0;
  EdgeJoin uLow = EdgeJoin::kBorder;   // the edge u = uMin
  EdgeJoin uHigh = EdgeJoin::kBorder;  // the edge u = uMax
  EdgeJoin vLow = EdgeJoin::kBorder;   // the edge v = vMin
  EdgeJoin vHigh = EdgeJoin::kBorder;  // the edge v = vMax

  [[nodiscard]] bool Contains(Vector2 uv) const { return uv.x >= uMin && uv.x <= uMax && uv.y >= vMin && uv.y <= vMax; }

  bool operator==(const ParameterDomain&) const = default;
};

}  // namespace tremolas
