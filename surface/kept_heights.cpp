/*
 * Decides whether the heights of the last picture still fit before giving them out. Sample and
 * Outline both go through KeepFor, so either may be called first, and a change of formula,
 * constants or rectangle drops both kinds together.
 */
#include "surface/kept_heights.h"

#include <algorithm>

namespace tremolas {

const DomainSample& KeptHeights::Sample(Formula& formula, const SurfaceInputs& inputs) {
  KeepFor(formula, inputs);
  if (domain_) {
    formula.AddOverflows(domainOverflows_);
  } else {
    // Only this sampling's share is stored: a count going from 3 to 7 keeps 4, which each reuse
    // adds again.
    const std::int32_t before = formula.overflowCount();
    domain_ = SampleDomain(formula, inputs);
    domainOverflows_ = formula.overflowCount() - before;
  }
  return *domain_;
}

OutlineHeights& KeptHeights::Outline(const Formula& formula, const SurfaceInputs& inputs) {
  KeepFor(formula, inputs);
  return outline_;
}

void KeptHeights::KeepFor(const Formula& formula, const SurfaceInputs& inputs) {
  const auto& slots = formula.slots().all();
  const auto constantsEnd = slots.begin() + static_cast<std::ptrdiff_t>(formula.constantCount());
  // Both ranges are given with their ends, so a different number of constants also counts as a
  // change.
  const bool same = formula.normalised() == formula_ &&
                    std::equal(slots.begin(), constantsEnd, constants_.begin(), constants_.end()) &&
                    inputs.centreX == centreX_ && inputs.centreY == centreY_ && inputs.sideX == sideX_ &&
                    inputs.sideY == sideY_;
  if (same) return;
  formula_ = formula.normalised();
  constants_.assign(slots.begin(), constantsEnd);
  centreX_ = inputs.centreX;
  centreY_ = inputs.centreY;
  sideX_ = inputs.sideX;
  sideY_ = inputs.sideY;
  domain_.reset();
  outline_ = OutlineHeights();
}

}  // namespace tremolas
