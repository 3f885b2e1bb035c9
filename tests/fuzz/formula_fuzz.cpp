// Feeds arbitrary text through the whole formula path: tokenise, check,
// parse, compile, evaluate. Any value that is NaN or infinite is a fault.
// (The compiled form and the tree walk round differently, so under
// cancellation their values may differ by more than rounding; the tests
// compare them on formulas where they must agree.)
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "formula/formula.h"

namespace {

using tremolas::Real;

constexpr Real kPoints[][2] = {{0, 0}, {0.5L, -1.25L}, {-3, 2}, {1e-30L, 1e30L}, {1.5707963267948966L, -1}};

void CheckFinite(tremolas::Formula& formula) {
  for (const auto& point : kPoints) {
    if (!std::isfinite(formula.EvalSurfaceByTree(point[0], point[1]))) std::abort();
    if (!std::isfinite(formula.EvalSurface(point[0], point[1]))) std::abort();
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  tremolas::Formula formula;
  if (formula.Read(text) != 0) return 0;
  CheckFinite(formula);
  return 0;
}
