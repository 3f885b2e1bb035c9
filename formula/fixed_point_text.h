#pragma once

#include <string>

#include "real.h"

namespace tremolas {

// `value` rounded to `decimals` decimals and right-aligned in a field of at
// least `width` characters: FixedPointText(-0.75, 5, 2) is "-0.75",
// FixedPointText(5, 4, 1) is " 5.0".
[[nodiscard]] std::string FixedPointText(Real value, int width, int decimals);

}  // namespace tremolas
