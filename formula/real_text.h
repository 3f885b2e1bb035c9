#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include "real.h"

namespace tremolas {

// What the program writes for a value that is not finite: only an overflow
// gives one.
inline constexpr std::string_view kOverflowText = "rebosa";

// A real as the program's outputs write it, with 21 significant digits: every
// long double read back from it is the same ("0.1" is
// 0.100000000000000000001, 5.5 is "5.5", 1e400 is "1e+400"); a value that is
// not finite is kOverflowText. The C library's locale is never looked at.
[[nodiscard]] std::string RealText(Real value);

// A real with one digit before the point, `decimals` after it and an
// exponent: ExponentText(-12345.6, 3) is "-1.235e+04"; a value that is not
// finite is kOverflowText.
[[nodiscard]] std::string ExponentText(Real value, int decimals);

// `value` as FixedPointText(value, width, decimals) writes it or, where that
// text would be longer than `longest` characters, as ExponentText(value,
// decimals): a field never takes the 400 digits of 1e400. A value that is
// not finite is kOverflowText.
[[nodiscard]] std::string FieldText(Real value, int width, int decimals, std::size_t longest);

// The text of a number, right-aligned in a field of at least `width`
// characters, without the minus sign of a value that rounded to zero:
// "-0.000" is "0.000", or " 0.000" in a field of 6; any other text is kept.
[[nodiscard]] std::string WithoutNegativeZero(std::string text, int width);

}  // namespace tremolas
