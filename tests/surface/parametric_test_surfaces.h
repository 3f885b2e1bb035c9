/*
 * Evaluates surfaces p(u, v) directly from closed-form functions and supplies a gallery of named
 * ones for tests to run through. A test passes an entry's map and domain to the surface class,
 * which gets points from the map and derivatives by differencing those points. The joins stored in
 * a domain must agree with how the map's edges really meet, since nothing here checks them.
 */
#pragma once

#include <cmath>
#include <memory>
#include <numbers>
#include <string>
#include <vector>

#include "surface/surface.h"

namespace tremolas::testing {

// A surface given by a closed form, its derivatives by central differences:
// the tests' own stand-in for the program's parametric surfaces.
class AnalyticSurface final : public Surface {
 public:
  using Map = Point3 (*)(Real u, Real v);
  AnalyticSurface(Map map, const ParameterDomain& domain) : map_(map), domain_(domain) {}

  [[nodiscard]] const ParameterDomain& domain() const override { return domain_; }
  Point3 PointAt(Vector2 uv) override { return map_(uv.x, uv.y); }
  // Uses h as given, so it must be nonzero. At an edge of the domain the map is evaluated up to h
  // outside it.
  SurfaceFrame FrameAt(Vector2 uv, Real h) override {
    return {PointAt(uv), (PointAt({uv.x + h, uv.y}) - PointAt({uv.x - h, uv.y})) / (2 * h),
            (PointAt({uv.x, uv.y + h}) - PointAt({uv.x, uv.y - h})) / (2 * h)};
  }
  // Second differences divide by h², so at h = 1e-5 rounding in a point grows about 1e10 times.
  // For a coordinate u*v at the origin, the mixed difference is 4h² / (4h²) = 1.
  SurfaceJet JetAt(Vector2 uv, Real h) override {
    const SurfaceFrame f = FrameAt(uv, h);
    const Point3 p = f.p;
    const auto at = [&](Real du, Real dv) { return PointAt({uv.x + du, uv.y + dv}); };
    return {p,
            f.pu,
            f.pv,
            (at(h, 0) - 2 * p + at(-h, 0)) / (h * h),
            (at(h, h) - at(h, -h) - at(-h, h) + at(-h, -h)) / (4 * h * h),
            (at(0, h) - 2 * p + at(0, -h)) / (h * h)};
  }
  [[nodiscard]] std::unique_ptr<Surface> ForAnotherThread() const override {
    return std::make_unique<AnalyticSurface>(map_, domain_);
  }

 private:
  // A plain function pointer carries no state, so copies for other threads share nothing mutable.
  Map map_;
  ParameterDomain domain_;
};

struct TestSurface {
  std::string name;
  AnalyticSurface::Map map;
  ParameterDomain domain;
};

inline constexpr Real kPi = std::numbers::pi_v<Real>;

inline ParameterDomain Rectangle(Real u0, Real u1, Real v0, Real v1, EdgeJoin uJoin = EdgeJoin::kBorder,
                                 EdgeJoin vLow = EdgeJoin::kBorder, EdgeJoin vHigh = EdgeJoin::kBorder) {
  return {u0, u1, v0, v1, uJoin, uJoin, vLow, vHigh};
}

// The classic surfaces, with their edges' joins as their closed forms have them.
inline std::vector<TestSurface> TestGallery() {
  using enum EdgeJoin;
  return {
      {"esfera",
       [](Real u, Real v) {
         return Point3{std::cos(u) * std::cos(v), std::sin(u) * std::cos(v), std::sin(v)};
       },
       Rectangle(0, 2 * kPi, -kPi / 2, kPi / 2, kSeam, kCollapsed, kCollapsed)},
      {"toro",
       [](Real u, Real v) {
         return Point3{(2 + std::cos(v)) * std::cos(u), (2 + std::cos(v)) * std::sin(u), std::sin(v)};
       },
       {0, 2 * kPi, 0, 2 * kPi, kSeam, kSeam, kSeam, kSeam}},
      {"helicoide",
       [](Real u, Real v) {
         // One turn of u raises z by pi, so the u edges stay borders although the sine and cosine
         // repeat.
         return Point3{v * std::cos(u), v * std::sin(u), u / 2};
       },
       Rectangle(-kPi, kPi, -1, 1)},
      {"catenoide",
       [](Real u, Real v) {
         return Point3{std::cosh(v) * std::cos(u), std::cosh(v) * std::sin(u), v};
       },
       Rectangle(0, 2 * kPi, -1, 1, kSeam)},
      {"moebius",
       [](Real u, Real v) {
         // Over a full turn cos(u/2) goes from 1 to -1, so p(2 pi, v) = p(0, -v): v = 1 ends at
         // radius 0.5, where v = -1 began. Hence the reversed seam.
         const Real r = 1 + (v / 2) * std::cos(u / 2);
         return Point3{r * std::cos(u), r * std::sin(u), (v / 2) * std::sin(u / 2)};
       },
       Rectangle(0, 2 * kPi, -1, 1, kReversedSeam)},
      {"pseudoesfera",
       [](Real u, Real v) {
         // The v derivative vanishes along v = 0, so the rim has no normal from pu and pv. At v =
         // 4 the radius is still about 0.037, so that edge is a border, not collapsed.
         return Point3{std::cos(u) / std::cosh(v), std::sin(u) / std::cosh(v), v - std::tanh(v)};
       },
       Rectangle(0, 2 * kPi, 0, 4, kSeam)},
      {"enneper",
       [](Real u, Real v) {
         return Point3{u - u * u * u / 3 + u * v * v, v - v * v * v / 3 + v * u * u, u * u - v * v};
       },
       Rectangle(-1.5L, 1.5L, -1.5L, 1.5L)},
      {"silla-de-mono",
       [](Real u, Real v) {
         return Point3{u, v, u * u * u - 3 * u * v * v};
       },
       Rectangle(-1, 1, -1, 1)},
      {"paraboloide-hiperbolico",
       [](Real u, Real v) {
         return Point3{u, v, u * u - v * v};
       },
       Rectangle(-1, 1, -1, 1)},
  };
}

}  // namespace tremolas::testing
