/*
 * Turns an attempt's relative error into the factor for the next step.
 */
#include "tools/step_controller.h"

#include <algorithm>
#include <cmath>

namespace tremolas {
namespace {

constexpr Real kSafety = 0.8L;
constexpr Real kSmallestFactor = 0.5L;
constexpr Real kLargestFactor = 2;

}  // namespace

Real StepFactor(Real tolerance, Real err) {
  // An error of 8 times the tolerance gives 0.8 · 0.5 = 0.4, raised to 0.5.
  const Real factor = kSafety * std::exp(std::log(tolerance / err) / 3);
  return std::clamp(factor, kSmallestFactor, kLargestFactor);
}

}  // namespace tremolas
