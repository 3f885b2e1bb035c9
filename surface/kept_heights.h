#pragma once

#include <optional>
#include <string>
#include <vector>

#include "formula/formula.h"
#include "surface/domain_sample.h"
#include "surface/outline_heights.h"
#include "surface/surface_inputs.h"

namespace tremolas {

// The heights of the surface over its rectangle that do not depend on the
// viewpoint, kept from one picture to the next while the formula and the
// rectangle stay: a turn or a zoom evaluates only what its new view needs.
class KeptHeights {
 public:
  // The sample of the domain of `inputs`. Kept heights count the overflows
  // they met again, so that the formula's count is what sampling anew gives.
  const DomainSample& Sample(Formula& formula, const SurfaceInputs& inputs);
  // The outline's heights for `inputs`.
  OutlineHeights& Outline(const Formula& formula, const SurfaceInputs& inputs);

 private:
  // Forgets what is kept unless it was kept for this formula and rectangle.
  void KeepFor(const Formula& formula, const SurfaceInputs& inputs);

  // What the heights were evaluated for: the formula's normalised text and
  // constants, and the rectangle.
  std::string formula_;
  std::vector<Real> constants_;
  Real centreX_ = 0;
  Real centreY_ = 0;
  Real sideX_ = 0;
  Real sideY_ = 0;

  std::optional<DomainSample> domain_;
  std::int32_t domainOverflows_ = 0;
  OutlineHeights outline_;
};

}  // namespace tremolas
