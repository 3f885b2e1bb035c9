#include "guarded_functions.h"

#include <cmath>
#include <numbers>

#include "formula/exp_log.h"
#include "formula/sin_cos.h"

namespace tremolas {
namespace {

constexpr Real kPi = std::numbers::pi_v<Real>;
constexpr Real kHalfPi = kPi / 2;
constexpr Real kLn2 = std::numbers::ln2_v<Real>;

constexpr Real kExpLimit = 500;            // exp, sinh and cosh saturate beyond ±500
constexpr Real kLnOfNonPositive = -11690;  // ln of a number that is not positive
constexpr Real kPoleDistance = 1e-10L;     // tan and cot closer than this to a pole
constexpr Real kCotAtPole = 1e10L;
constexpr Real kSmallestDivisor = 1e-20L;  // quotients by less than this
constexpr Real kQuotientAtZero = 1e20L;
constexpr Real kArtanhAboveOne = 1e16L;
constexpr Real kArtanhBelowMinusOne = -1e15L;
// Beyond this the squares inside arcosh and arsinh overflow; there
// ln(L + sqrt(L²±1)) is ln 2 + ln L to the last bit.
constexpr Real kHugeArgument = 1e2000L;
// Quotients a/b beyond the 32-bit range are rounded exactly instead.
constexpr Real kLargestQuotient = 2147483647.0L;

Real TanNearPole() {
  static const Real value = std::tan(kHalfPi - kPoleDistance);
  return value;
}

Real Exp(Real l, EvalFlags& flags) {
  if (AbsOf(l) >= kExpLimit) {
    flags.Raise(EvalError::kOverflow);
    return ExpOf(CopySign(kExpLimit, l));
  }
  return ExpOf(l);
}

Real Sinh(Real l, EvalFlags& flags) {
  if (AbsOf(l) >= kExpLimit) {
    flags.Raise(EvalError::kOverflow);
    l = CopySign(kExpLimit, l);
  }
  return (ExpOf(l) - ExpOf(-l)) / 2;
}

Real Cosh(Real l, EvalFlags& flags) {
  if (AbsOf(l) >= kExpLimit) {
    flags.Raise(EvalError::kOverflow);
    l = CopySign(kExpLimit, l);
  }
  return (ExpOf(l) + ExpOf(-l)) / 2;
}

Real Tanh(Real l) {
  const Real e = ExpOf(2 * l);
  // For l above about 5678 e^2l overflows and the quotient would be inf/inf:
  // the value there is 1 to the last bit, and it is in range (no flag).
  if (std::isinf(e)) return 1;
  return (e - 1) / (e + 1);
}

Real Tan(Real l, EvalFlags& flags) {
  const Real c = -RoundRemainder(l + kHalfPi, kPi);
  if (AbsOf(c) > kPoleDistance) return SinOf(l) / CosOf(l);
  flags.Raise(EvalError::kOverflow);
  return CopySign(TanNearPole(), c);
}

Real Cot(Real l, EvalFlags& flags) {
  const Real c = RoundRemainder(l, kPi);
  if (AbsOf(c) > kPoleDistance) return 1 / (SinOf(l) / CosOf(l));
  flags.Raise(EvalError::kOverflow);
  return CopySign(kCotAtPole, c);
}

Real Ln(Real l, EvalFlags& flags) {
  if (l <= 0) {
    flags.Raise(EvalError::kOutOfDomain);
    return kLnOfNonPositive;
  }
  return LnOf(l);
}

Real Sqrt(Real l, EvalFlags& flags) {
  if (l < 0) {
    flags.Raise(EvalError::kNegativeRoot);
    return 0;
  }
  return std::sqrt(l);
}

Real Arcsin(Real l, EvalFlags& flags) {
  if (AbsOf(l) >= 1) {
    flags.Raise(EvalError::kOutOfDomain);
    return l > 0 ? kHalfPi : -kHalfPi;
  }
  return std::atan(l / (std::sqrt(1 - l * l) + kZeroNudge));
}

Real Arccos(Real l, EvalFlags& flags) {
  if (AbsOf(l) >= 1) {
    flags.Raise(EvalError::kOutOfDomain);
    return l > 0 ? 0 : kPi;
  }
  const Real value = std::atan(std::sqrt(1 - l * l) / (l + kZeroNudge));
  return l < 0 ? value + kPi : value;
}

Real Arcosh(Real l, EvalFlags& flags) {
  if (l < 1) {
    flags.Raise(EvalError::kOutOfDomain);
    return 0;
  }
  if (l > kHugeArgument) return kLn2 + LnOf(l);
  return LnOf(l + std::sqrt(l * l - 1));
}

Real Artanh(Real l, EvalFlags& flags) {
  if (AbsOf(l) >= 1) {
    flags.Raise(EvalError::kOutOfDomain);
    return l > 0 ? kArtanhAboveOne : kArtanhBelowMinusOne;
  }
  return LnOf((l + 1) / (1 - l)) * 0.5L;
}

Real Arsinh(Real l) {
  // For negative arguments L + sqrt(L²+1) cancels (to 0 for large ones), so
  // the odd symmetry is used: arsinh(L) = -arsinh(-L).
  if (l < 0) return -Arsinh(-l);
  if (l > kHugeArgument) return kLn2 + LnOf(l);
  return LnOf(l + std::sqrt(l * l + 1));
}

}  // namespace

Real Quotient(Real l, Real r, EvalFlags& flags) {
  if (AbsOf(r) < kSmallestDivisor) {
    flags.Raise(EvalError::kOverflow);
    if (l == 0) return 0;
    const Real magnitude = Saturate(kQuotientAtZero * AbsOf(l), flags);
    return IsNegative(l) != IsNegative(r) ? -magnitude : magnitude;
  }
  return Saturate(l / r, flags);
}

Real RoundRemainder(Real a, Real b) {
  const Real quotient = a / b;
  if (AbsOf(quotient) > kLargestQuotient) return std::remainder(a, b);
  return a - b * RoundHalfEven(quotient);
}

Real PowerOf(Real a, Real b, EvalFlags& flags) {
  if (a == 0) return 0;
  return Saturate(PositivePowerOf(AbsOf(a) + kZeroNudge, b), flags);
}

Real PowerConstOf(Real a, Real b, EvalFlags& flags) {
  if (a == 0) return 0;
  // fmod tests oddness for exponents of any size (beyond 2^64 all are even).
  const bool oddWhole = IsWhole(b) && std::fmod(b, 2) != 0;
  if (oddWhole && a < 0) return Saturate(-PositivePowerOf(-a + kZeroNudge, b), flags);
  const Real base = AbsOf(a + kZeroNudge);
  // a = -1e-1000 exactly: the nudged base is 0, and so is the power's limit.
  if (base == 0) return 0;
  return Saturate(PositivePowerOf(base, b), flags);
}

namespace {

// Below this size the nudge inside the constant power's logarithm changes
// its value beyond rounding, so such bases take the general formula.
constexpr Real kTinyPowerBase = 1e-900L;

// Whole exponents up to this size are computed by repeated multiplication.
// (Constants are never negative: the language has no negative number.)
constexpr std::int32_t kLargestIntExponent = 16;

Real IntPower(Real a, std::int32_t n, EvalFlags& flags) {
  if (a == 0) return 0;
  const Real magnitude = AbsOf(a);
  if (magnitude < kTinyPowerBase) return PowerConstOf(a, static_cast<Real>(n), flags);
  Real value = 1;
  Real base = magnitude;
  for (std::int32_t e = n; e != 0; e >>= 1) {
    if (e & 1) value *= base;
    if (e > 1) base *= base;
  }
  if (a < 0 && (n & 1)) value = -value;
  return Saturate(value, flags);
}

Real RootPower(Real a, EvalFlags& flags) {
  if (a == 0) return 0;
  const Real magnitude = AbsOf(a);
  if (magnitude < kTinyPowerBase) return PowerConstOf(a, 0.5L, flags);
  return std::sqrt(magnitude);
}

}  // namespace

Real ConstantPower(Real a, Real b, EvalFlags& flags) {
  if (IsSquareExponent(b)) return Square(a, flags);
  if (b == 0.5L) return RootPower(a, flags);
  if (IsWhole(b) && b >= 0 && b <= kLargestIntExponent) return IntPower(a, static_cast<std::int32_t>(b), flags);
  return PowerConstOf(a, b, flags);
}

Real ApplyOperation(Operation op, Real left, Real right, EvalFlags& flags) {
  switch (op) {
    case Operation::kCos: return CosOf(left);
    case Operation::kSin: return SinOf(left);
    case Operation::kExp: return Exp(left, flags);
    case Operation::kSquare: return Saturate(left * left, flags);
    case Operation::kSqrt: return Sqrt(left, flags);
    case Operation::kLn: return Ln(left, flags);
    case Operation::kTan: return Tan(left, flags);
    case Operation::kSinh: return Sinh(left, flags);
    case Operation::kCosh: return Cosh(left, flags);
    case Operation::kTanh: return Tanh(left);
    case Operation::kArcsin: return Arcsin(left, flags);
    case Operation::kArccos: return Arccos(left, flags);
    case Operation::kArctan: return std::atan(left);
    case Operation::kAbs: return AbsOf(left);
    case Operation::kCot: return Cot(left, flags);
    case Operation::kArcosh: return Arcosh(left, flags);
    case Operation::kArtanh: return Artanh(left, flags);
    case Operation::kArsinh: return Arsinh(left);
    case Operation::kSum: return Saturate(left + right, flags);
    case Operation::kMinus: return Saturate(-left + right, flags);
    case Operation::kProduct: return Saturate(left * right, flags);
    case Operation::kQuotient: return Quotient(left, right, flags);
    case Operation::kPower: return PowerOf(left, right, flags);
    case Operation::kConstantPower: return ConstantPower(left, right, flags);
    default: return 0;
  }
}

}  // namespace tremolas
