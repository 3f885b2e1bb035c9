#pragma once

#include <string>

namespace tremolas {

// The number in fixed-point notation with at most `decimals` decimals,
// rounded, without trailing zeros or a trailing point and without "-0":
// 0.5 gives "0.5", 2 gives "2", -0.0001 with 3 decimals "0". Written without
// the C library's locale, so the point is always ".".
[[nodiscard]] std::string DecimalNumber(long double value, int decimals);

}  // namespace tremolas
