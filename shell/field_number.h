#pragma once

#include <optional>
#include <string_view>

#include "formula/real.h"

namespace tremolas {

// Reads a dialog field that holds a single number, as a Spanish user types
// it: the number of ParseDecimalText, whose point may be a comma («2,5» is
// 2.5), followed by an optional exponent («1e-9», «2,5E3»). A text with both
// a point and a comma, two commas, or an exponent without digits is refused,
// and so is a number beyond the largest real; one below the smallest is 0.
[[nodiscard]] std::optional<Real> ParseFieldNumber(std::string_view text);

}  // namespace tremolas
