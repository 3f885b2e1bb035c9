#pragma once

#include <cmath>

#include "formula/real.h"

// The exponential, the natural logarithm and the powers of the evaluator, on
// the x87 unit's own instructions where the machine has them: f2xm1, fscale
// and fyl2x give 80-bit results within an ulp or two, faster than the
// library's functions, and these are most of the time of a formula that
// uses them.
namespace tremolas {

#if defined(__x86_64__) || defined(__i386__)

namespace x87 {

// 2^t − 1 for |t| ≤ 1.
inline Real Exp2MinusOne(Real t) {
  Real r;
  asm("f2xm1" : "=t"(r) : "0"(t));
  return r;
}

// v · 2^n for a whole n.
inline Real Scale(Real v, Real n) {
  Real r;
  asm("fscale" : "=t"(r) : "0"(v), "u"(n));
  return r;
}

// y · log2 x for a finite x > 0.
inline Real TimesLog2(Real y, Real x) {
  Real r;
  asm("fyl2x" : "=t"(r) : "0"(x), "u"(y) : "st(1)");
  return r;
}

}  // namespace x87

// e^l. The power of two is taken out first, with ln 2 split so that
// n · kLn2Hi is exact: the reduced argument keeps every bit for large l.
// Near and past the ends of the range the library's function is used.
inline Real ExpOf(Real l) {
  constexpr Real kLog2E = 1.44269504088896340735992468100189214L;
  constexpr Real kLn2Hi = 0x1.62e42fefa38p-1L;                         // 45 bits of ln 2
  constexpr Real kLn2Lo = 5.49792301870837117471247161251343603e-14L;  // ln 2 − kLn2Hi
  if (!(l < 11350 && l > -11350)) return std::exp(l);
  const Real n = RoundHalfEven(l * kLog2E);
  const Real r = (l - n * kLn2Hi) - n * kLn2Lo;
  return x87::Scale(x87::Exp2MinusOne(r * kLog2E) + 1, n);
}

// 2^t.
inline Real Exp2Of(Real t) {
  if (!(t < 16380 && t > -16380)) return std::exp2(t);
  const Real n = RoundHalfEven(t);
  return x87::Scale(x87::Exp2MinusOne(t - n) + 1, n);
}

// ln l: ln 2 · log2 l in one instruction.
inline Real LnOf(Real l) {
  if (!(l > 0) || std::isinf(l)) return std::log(l);
  return x87::TimesLog2(0.693147180559945309417232121458176568L, l);
}

// base^exponent for base > 0, as 2^(exponent · log2 base).
inline Real PositivePowerOf(Real base, Real exponent) {
  if (std::isinf(base)) return std::pow(base, exponent);
  return Exp2Of(x87::TimesLog2(exponent, base));
}

#else

inline Real ExpOf(Real l) { return std::exp(l); }
inline Real LnOf(Real l) { return std::log(l); }
inline Real PositivePowerOf(Real base, Real exponent) { return std::exp(exponent * std::log(base)); }

#endif

}  // namespace tremolas
