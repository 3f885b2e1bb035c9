#pragma once

#include <cmath>
#include <cstdint>
#include <limits>

#include "eval_flags.h"
#include "formula/operation.h"
#include "real.h"

namespace tremolas {

// Added to keep quotients and logarithms off an exact zero; it changes a
// value only where that is below about 1e-980.
constexpr Real kZeroNudge = 1e-1000L;

// |v|.
inline Real AbsOf(Real v) { return v < 0 ? -v : v; }

// 1 when v < 0, otherwise 0.
inline std::int32_t IsNegative(Real v) { return v < 0 ? 1 : 0; }

// |m| when s >= 0 (a zero s counts as positive), otherwise -|m|.
inline Real CopySign(Real m, Real s) { return s >= 0 ? AbsOf(m) : -AbsOf(m); }

// A value beyond the range becomes the largest finite one of its sign and
// counts as an overflow: no evaluation ever yields an infinity or a NaN.
inline Real Saturate(Real v, EvalFlags& flags) {
  if (std::isinf(v)) {
    flags.Raise(EvalError::kOverflow);
    return v > 0 ? std::numeric_limits<Real>::max() : -std::numeric_limits<Real>::max();
  }
  return v;
}

// l / r; a divisor below 1e-20 in size gives 1e20·|l| with the quotient's
// sign (a zero divisor counts as positive) and is an overflow.
Real Quotient(Real l, Real r, EvalFlags& flags);

// a - b·round(a/b), the quotient rounded to the nearest integer.
Real RoundRemainder(Real a, Real b);

// a^b for any exponent: 0 when a = 0, otherwise |a|^b (so (-2)^y is 2^y).
Real PowerOf(Real a, Real b, EvalFlags& flags);

// a^b for a constant exponent: keeps the sign of a for odd whole exponents,
// and takes |a| otherwise (x^0.5 at x = -4 is 2, with no flag).
Real PowerConstOf(Real a, Real b, EvalFlags& flags);

// PowerConstOf(a, 2): 0 for a = 0, otherwise |a + 1e-1000|².
inline Real Square(Real a, EvalFlags& flags) {
  if (a == 0) return 0;
  const Real base = a + kZeroNudge;
  return Saturate(base * base, flags);
}

// Whether a constant power is computed as Square: the one test behind the
// tree's ConstantPower and the square each compiled form emits in its place.
inline bool IsSquareExponent(Real b) { return b == 2; }

// A power with a constant exponent, the operation "$" of the tree and its
// compiled forms: Square for 2, repeated multiplication for other whole
// exponents up to 16, a square root for 0.5, PowerConstOf otherwise.
Real ConstantPower(Real a, Real b, EvalFlags& flags);

// The value of one node's operation on its operand values, with its guard.
// `op` is a function code "A".."R" or one of "+", "-", "*", "/", "^", "$";
// any other operation gives 0.
Real ApplyOperation(Operation op, Real left, Real right, EvalFlags& flags);

}  // namespace tremolas
