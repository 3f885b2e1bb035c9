#pragma once

#include <array>
#include <cstdint>
#include <memory>

#include "formula/formula.h"
#include "surface/surface.h"

namespace tremolas {

// The surface p(u, v) = (x(u, v), y(u, v), z(u, v)) of three formulas read
// with the variables u and v, over a parameter rectangle whose edges' joins
// are found numerically when it is made.
//
// The partial derivatives are central differences of the step `h` the
// caller gives, along u and along v, in the stencil a graph's derivatives
// use: a graph typed as (u, v, f(u, v)) gets the graph's own values for f.
// Given no positive step, the surface takes steps fitted to its rectangle,
// kDifferenceFraction of each interval's length: with long double that
// keeps first derivatives within about 1e-10 and second ones within about
// 1e-8 of their size for formulas that vary on the scale of their
// intervals, where both the truncation (the step squared) and the rounding
// (the formulas' last bits over the step squared) stay small.
class ParametricSurface final : public Surface {
 public:
  // The formulas of x, y and z, in that order.
  using Formulas = std::array<Formula, 3>;

  static constexpr Real kDifferenceFraction = 4e-6L;

  // The rectangle [uMin, uMax] x [vMin, vMax] (uMin < uMax, vMin < vMax).
  ParametricSurface(Formulas formulas, Real uMin, Real uMax, Real vMin, Real vMax);

  [[nodiscard]] const ParameterDomain& domain() const override { return domain_; }
  Point3 PointAt(Vector2 uv) override;
  SurfaceFrame FrameAt(Vector2 uv, Real h) override;
  SurfaceJet JetAt(Vector2 uv, Real h) override;
  [[nodiscard]] std::unique_ptr<Surface> ForAnotherThread() const override;

  [[nodiscard]] const Formulas& formulas() const { return formulas_; }
  // The steps of the differences in u and in v for the caller's step `h`.
  [[nodiscard]] Vector2 StepsFor(Real h) const;
  // The steps taken from uv: those of StepsFor rounded so that uv ± step
  // are reals exactly, which keeps the differences of a coordinate that is
  // u or v itself exact (a graph typed as (u, v, f) has p_uu = (0, 0, f_uu)).
  [[nodiscard]] Vector2 StepsFrom(Vector2 uv, Real h) const;
  // Overflows the three formulas met since they were read or reset.
  [[nodiscard]] std::int32_t overflowCount() const;
  void ResetOverflowCount();
  // Points evaluated since the surface was made (each evaluates the three
  // formulas once).
  [[nodiscard]] std::uint64_t evaluationCount() const { return formulas_[0].evaluationCount(); }
  // Adds the evaluations and overflows that a copy for another thread counted.
  void AddCountsOf(const ParametricSurface& copy);

 private:
  struct ForAnotherThreadTag {};
  ParametricSurface(const ParametricSurface& original, ForAnotherThreadTag);

  Formulas formulas_;
  ParameterDomain domain_;
  Vector2 fittedSteps_;
};

}  // namespace tremolas
