#pragma once

#include <cmath>
#include <functional>
#include <memory>
#include <numbers>
#include <utility>

#include "surface/surface.h"

namespace tremolas::testing::closed_form {

// A surface whose point and first and second derivatives are written out in
// closed form, for answers that owe nothing to differences.
class JetSurface final : public Surface {
 public:
  using Jet = std::function<SurfaceJet(Vector2)>;
  JetSurface(ParameterDomain domain, Jet jet) : domain_(domain), jet_(std::move(jet)) {}

  [[nodiscard]] const ParameterDomain& domain() const override { return domain_; }
  Point3 PointAt(Vector2 uv) override { return jet_(uv).p; }
  SurfaceFrame FrameAt(Vector2 uv, Real /*h*/) override {
    const SurfaceJet j = jet_(uv);
    return {j.p, j.pu, j.pv};
  }
  SurfaceJet JetAt(Vector2 uv, Real /*h*/) override { return jet_(uv); }
  [[nodiscard]] std::unique_ptr<Surface> ForAnotherThread() const override {
    return std::make_unique<JetSurface>(domain_, jet_);
  }

 private:
  ParameterDomain domain_;
  Jet jet_;
};

inline constexpr Real kPi = std::numbers::pi_v<Real>;

// (cos u cos v, sin u cos v, sin v): u around, v the latitude.
inline JetSurface Sphere() {
  return {{0, 2 * kPi, -kPi / 2, kPi / 2, EdgeJoin::kSeam, EdgeJoin::kSeam, EdgeJoin::kCollapsed, EdgeJoin::kCollapsed},
          [](Vector2 uv) {
            const Real cu = std::cos(uv.x), su = std::sin(uv.x), cv = std::cos(uv.y), sv = std::sin(uv.y);
            return SurfaceJet{{cu * cv, su * cv, sv},  {-su * cv, cu * cv, 0}, {-cu * sv, -su * sv, cv},
                              {-cu * cv, -su * cv, 0}, {su * sv, -cu * sv, 0}, {-cu * cv, -su * cv, -sv}};
          }};
}

// ((2 + cos v) cos u, (2 + cos v) sin u, sin v).
inline JetSurface Torus() {
  return {{0, 2 * kPi, 0, 2 * kPi, EdgeJoin::kSeam, EdgeJoin::kSeam, EdgeJoin::kSeam, EdgeJoin::kSeam}, [](Vector2 uv) {
            const Real cu = std::cos(uv.x), su = std::sin(uv.x), cv = std::cos(uv.y), sv = std::sin(uv.y);
            const Real r = 2 + cv;
            return SurfaceJet{{r * cu, r * su, sv},  {-r * su, r * cu, 0},   {-sv * cu, -sv * su, cv},
                              {-r * cu, -r * su, 0}, {sv * su, -sv * cu, 0}, {-cv * cu, -cv * su, -sv}};
          }};
}

// (cosh v cos u, cosh v sin u, v).
inline JetSurface Catenoid() {
  return {{0, 2 * kPi, -1, 1, EdgeJoin::kSeam, EdgeJoin::kSeam}, [](Vector2 uv) {
            const Real cu = std::cos(uv.x), su = std::sin(uv.x), ch = std::cosh(uv.y), sh = std::sinh(uv.y);
            return SurfaceJet{{ch * cu, ch * su, uv.y}, {-ch * su, ch * cu, 0}, {sh * cu, sh * su, 1},
                              {-ch * cu, -ch * su, 0},  {-sh * su, sh * cu, 0}, {ch * cu, ch * su, 0}};
          }};
}

// (v cos u, v sin u, u/2): u turns along the helices, v along the rulings.
inline JetSurface Helicoid() {
  return {{0, 2 * kPi, -1, 1}, [](Vector2 uv) {
            const Real cu = std::cos(uv.x), su = std::sin(uv.x), v = uv.y;
            return SurfaceJet{{v * cu, v * su, uv.x / 2},
                              {-v * su, v * cu, 0.5L},
                              {cu, su, 0},
                              {-v * cu, -v * su, 0},
                              {-su, cu, 0},
                              {0, 0, 0}};
          }};
}

// (u - u³/3 + uv², v - v³/3 + vu², u² - v²).
inline JetSurface Enneper() {
  return {{-1.5L, 1.5L, -1.5L, 1.5L}, [](Vector2 uv) {
            const Real u = uv.x, v = uv.y;
            return SurfaceJet{{u - u * u * u / 3 + u * v * v, v - v * v * v / 3 + v * u * u, u * u - v * v},
                              {1 - u * u + v * v, 2 * u * v, 2 * u},
                              {2 * u * v, 1 - v * v + u * u, -2 * v},
                              {-2 * u, 2 * v, 2},
                              {2 * v, 2 * u, 0},
                              {2 * u, -2 * v, -2}};
          }};
}

// ((1 + (v/2) cos(u/2)) cos u, (1 + (v/2) cos(u/2)) sin u, (v/2) sin(u/2)),
// with only its points written out: the tracers' seam is what it is for.
inline JetSurface MoebiusBand() {
  return {{0, 2 * kPi, -1, 1, EdgeJoin::kReversedSeam, EdgeJoin::kReversedSeam}, [](Vector2 uv) {
            const Real u = uv.x, v = uv.y;
            const Real r = 1 + v / 2 * std::cos(u / 2);
            // Central differences of the points, fine enough for a trace.
            const auto at = [](Real a, Real b) {
              const Real s = 1 + b / 2 * std::cos(a / 2);
              return Point3{s * std::cos(a), s * std::sin(a), b / 2 * std::sin(a / 2)};
            };
            constexpr Real h = 1e-5L;
            const Point3 e = at(u + h, v), w = at(u - h, v), n = at(u, v + h), s = at(u, v - h);
            const Point3 c{r * std::cos(u), r * std::sin(u), v / 2 * std::sin(u / 2)};
            const Point3 ne = at(u + h, v + h), nw = at(u - h, v + h), se = at(u + h, v - h), sw = at(u - h, v - h);
            return SurfaceJet{c,
                              (e - w) / (2 * h),
                              (n - s) / (2 * h),
                              (e + w - 2 * c) / (h * h),
                              (ne - nw - se + sw) / (4 * h * h),
                              (n + s - 2 * c) / (h * h)};
          }};
}

}  // namespace tremolas::testing::closed_form
