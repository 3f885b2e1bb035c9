#include "sin_cos.h"

#include <cmath>
#include <cstdint>
#include <iterator>
#include <limits>
#include <numbers>

namespace tremolas {
namespace {

// The constants below are for the 80-bit extended type's 64-bit significand.
constexpr bool kShortReduction = std::numeric_limits<Real>::digits == 64;

// π/2 in three parts: the first two with 40 significant bits, so that k times
// either is exact for |k| < 2^24, the third the rest rounded to 64 bits
// (what the three leave out is below 2^-147).
constexpr Real kHalfPi1 = 0x1.921fb54442p0L;
constexpr Real kHalfPi2 = 0x1.a308d3131ap-41L;
constexpr Real kHalfPi3 = -0x1.d747f23e32ed6fdcp-83L;
// 2/π as a double, one instruction to load: the quadrant it gives can be the
// next one only within 2^-30 of a half quadrant, where the reduced argument
// ends a little beyond π/4, still within the table.
constexpr double kTwoOverPi = 0x1.45f306dc9c883p-1;

// Arguments below this size have a quadrant k below 2^24.
constexpr Real kLargestReduced = 0x1p24L;
// A reduced argument below this size has lost too many leading bits to the
// cancellation for the three parts to give the rest: the reduction's error,
// below 2^-121 (mostly the rounding of k times the third part), stays below
// 2^-89 of any larger one. The long doubles nearest a multiple of π/2 come
// within about 2^-67 of it.
constexpr Real kSmallestReduced = 0x1p-32L;

// Near-minimax polynomials on r² ≤ 0.0587 (|r| ≤ 15.5/64), lowest degree
// first: sin r = r + r³·S(r²), cos r = 1 − r²/2 + r⁴·C(r²), within 2^-71 of
// the rest of the series. Coefficients whose terms stay below 2^-88 of the
// value are rounded to doubles, each loaded in one instruction.
constexpr Real kSinSeries[] = {
    -0x1.5555555555555556p-3L, 0x1.11111111111110e6p-7L, -0x1.a01a01a019f91124p-13L,
    0x1.71de3a54d0d24p-19L,    -0x1.ae644c80e3a4cp-26L,  0x1.60d8a6954f106p-33L,
};
constexpr Real kCosSeries[] = {
    0x1.555555555555554cp-5L, -0x1.6c16c16c16bd99f6p-10L, 0x1.a01a019f97bc145ap-16L,
    -0x1.27e4f564e9d96p-22L,  0x1.1eb2651299cf7p-29L,
};

// Larger reduced arguments are b + l with b = i/64 and |l| ≤ 1/128, and
// sin(b + l) = sin b + (sin b·(cos l − 1) + cos b·sin l), where the sum in
// brackets is small enough that its own roundings stay far below the last
// bit. sin l and cos l − 1 come from their Taylor series (the first term
// left out is below 2^-71 of the value), all but the first coefficient of
// sin l rounded to doubles, and so are the rests of the table's values.
constexpr Real kSinOfSmall[] = {-0x1.5555555555555556p-3L, 0x1.1111111111111p-7L, -0x1.a01a01a01a01ap-13L};
constexpr Real kCosOfSmall[] = {-0x1.0p-1L, 0x1.5555555555555p-5L, -0x1.6c16c16c16c17p-10L, 0x1.a01a01a01a01ap-16L};
constexpr std::int64_t kSteps = 64;      // table points a unit
constexpr std::int64_t kFirstStep = 16;  // the first point, 1/4
constexpr std::int64_t kLastStep = 50;   // the last, whose half step reaches beyond π/4
constexpr Real kStep = 1.0L / kSteps;
static_assert((kLastStep + 0.5L) * kStep > std::numbers::pi_v<Real> / 4 + 1e-15L);

// sin b and cos b, each as the nearest long double and the rest, for
// b = i/64, i = 16…50.
struct TablePoint {
  Real sinHigh;
  double sinLow;
  Real cosHigh;
  double cosLow;
};
constexpr TablePoint kTable[] = {
    {0x1.faaeed4f31576ba8p-3L, 0x1.3bd7b8e6a3d16p-68, 0x1.f01549f7deea175p-1L, -0x1.f0b30d1a81ac2p-66},
    {0x1.0cd00cef36435982p-2L, -0x1.850649f15a3dep-67, 0x1.ee0b1fbc0f11bf9p-1L, 0x1.6e3fa21e2793dp-70},
    {0x1.1c37d64c6b876518p-2L, 0x1.dbf8373fd1ff9p-70, 0x1.ebe214f76efa7bf4p-1L, 0x1.83b516af084fp-69},
    {0x1.2b8ddc43eb49f22ap-2L, 0x1.4e267cb601a8dp-67, 0x1.e99a4c3a7cd82b76p-1L, 0x1.b4e43ac318695p-67},
    {0x1.3ad129769d3d8008p-2L, 0x1.eaa8243c1cd39p-70, 0x1.e733ea0193d3fa7p-1L, -0x1.459aa3670951ep-66},
    {0x1.4a00c9b0f3d20608p-2L, 0x1.dd35d84756416p-67, 0x1.e4af14b2a449ba5cp-1L, 0x1.afe8bacbe6732p-66},
    {0x1.591bc9fa2f5972f8p-2L, 0x1.d2eb0ff832b91p-67, 0x1.e20bf49acd6c0f4cp-1L, 0x1.f5138109c9481p-66},
    {0x1.682138a38d7f689ep-2L, -0x1.2404889559c51p-69, 0x1.df4ab3ebd875d874p-1L, 0x1.3ac0cc649e28bp-66},
    {0x1.7710255764213d22p-2L, 0x1.4a33ad124c6f3p-67, 0x1.dc6b7eb9959120a6p-1L, -0x1.937112465962ep-67},
    {0x1.85e7a1282694962ap-2L, -0x1.f8b250298fe0dp-67, 0x1.d96e82f71a9dc7fep-1L, -0x1.e42a2dfc62adcp-67},
    {0x1.94a6be9f546c4a58p-2L, 0x1.8f60cbe054205p-67, 0x1.d653f073e403fa28p-1L, -0x1.1b21a5f61ba56p-66},
    {0x1.a34c91cc50cc9e5cp-2L, 0x1.de3895e62666fp-67, 0x1.d31bf8d8d7c063ccp-1L, 0x1.ba611397ba315p-69},
    {0x1.b1d8305321616948p-2L, -0x1.2165ccfa8c9d7p-67, 0x1.cfc6cfa52ad9f62ep-1L, -0x1.2557b86af98ccp-66},
    {0x1.c048b17b140a3234p-2L, -0x1.98a8160597e66p-73, 0x1.cc54aa2b2972e14ep-1L, 0x1.c2c5750753039p-66},
    {0x1.ce9d2e3d4a51edap-2L, 0x1.baf6928eb3fbp-68, 0x1.c8c5bf8ce1a84356p-1L, 0x1.e8d0ac8091479p-67},
    {0x1.dcd4c15329c9a436p-2L, -0x1.9c8f4701330cap-67, 0x1.c51a48b8b175dee4p-1L, 0x1.12f11955e001ep-67},
    {0x1.eaee8744b05efe88p-2L, -0x1.368793604f909p-67, 0x1.c1528065b7d4f9dcp-1L, -0x1.088989741414ap-66},
    {0x1.f8e99e76abc9719ep-2L, -0x1.abd434bfd72f7p-68, 0x1.bd6ea310294f5264p-1L, -0x1.10cddcfbd8cbp-66},
    {0x1.0362939c69954b4ap-1L, -0x1.9af072f602b29p-68, 0x1.b96eeef58840e0a2p-1L, 0x1.a3cc78fade034p-66},
    {0x1.0a4021e9e1000a42p-1L, 0x1.bc5ec6eb0a3aap-67, 0x1.b553a410c104e0c8p-1L, -0x1.0d71fb0bd50b3p-71},
    {0x1.110d0c4b69c3b764p-1L, 0x1.8998809981129p-67, 0x1.b11d04162a4c623cp-1L, -0x1.54f0821f9f2b3p-67},
    {0x1.17c8e5f2eedb0136p-1L, -0x1.a8efd1db78538p-69, 0x1.accb526f69de563ep-1L, 0x1.b546eb5b66229p-66},
    {0x1.1e7343236574c246p-1L, -0x1.7016c2f8a97p-66, 0x1.a85ed4373e02d19cp-1L, -0x1.f9c7a1386e4dap-69},
    {0x1.250bb93788bbb3d4p-1L, 0x1.e8122bde672cep-67, 0x1.a3d7d0352bdcea5cp-1L, 0x1.2289af34cb5bap-66},
    {0x1.2b91dea88421d818p-1L, -0x1.b8ed90b557d86p-66, 0x1.9f368ed912f84b8cp-1L, -0x1.0062bc8b033dcp-66},
    {0x1.32054b148bc4f7dap-1L, 0x1.a104ad09ad9d8p-66, 0x1.9a7b5a36a65145c8p-1L, 0x1.67e64fd3d4422p-66},
    {0x1.386597456282addep-1L, 0x1.495b13e15e647p-70, 0x1.95a67e00cb1fcbdp-1L, 0x1.025de079d335p-67},
    {0x1.3eb25d36cd539f2p-1L, 0x1.a8f1ea8f04066p-66, 0x1.90b84784ddaf6dep-1L, 0x1.4ef546c479297p-68},
    {0x1.44eb381cf386ab04p-1L, 0x1.49f0cad57d501p-66, 0x1.8bb105a5dc900618p-1L, 0x1.f01f4a3a6078dp-66},
    {0x1.4b0fc46aab76101p-1L, 0x1.b40ae7198b375p-66, 0x1.869108d77a6c6268p-1L, -0x1.c007500588bb2p-66},
    {0x1.511f9fd7b351ba9p-1L, -0x1.d0c3891061dbcp-68, 0x1.8158a31916d5ce22p-1L, -0x1.172170451bcd4p-66},
    {0x1.571a6966d59b30e4p-1L, 0x1.0ed343ec65d7ep-68, 0x1.7c0827f09e54ee38p-1L, 0x1.85251aa232fd3p-66},
    {0x1.5cffc16bf8f0d65cp-1L, -0x1.a6478a543afd7p-66, 0x1.769fec655211ee7ep-1L, -0x1.f573e31a31336p-67},
    {0x1.62cf49921ac78848p-1L, 0x1.33d524edf308fp-66, 0x1.712046fa7767850ap-1L, -0x1.27ad7eb1bfa5p-66},
    {0x1.6888a4e134b2ea52p-1L, 0x1.644dd950d2967p-70, 0x1.6b898fa9efb5d22cp-1L, -0x1.4e1e4cc2d396ep-66},
};
static_assert(std::size(kTable) == kLastStep - kFirstStep + 1);

template <std::size_t N>
Real Polynomial(const Real (&coefficients)[N], Real z) {
  Real value = coefficients[N - 1];
  for (std::size_t i = N - 1; i-- > 0;) value = value * z + coefficients[i];
  return value;
}

// x = quadrant · π/2 + head + tail, |head| ≲ π/4, the tail within about an
// ulp of the head.
struct Reduced {
  Real head;
  Real tail;
  std::int64_t quadrant;
};

// v rounded to the nearest whole number, halves to even, for |v| < 2^62:
// between 2^63 and 2^64 the reals are the whole numbers. Unlike a conversion
// to an integer, it leaves the value on the FPU for what follows.
Real Nearest(Real v) {
  constexpr Real kRounder = 0x1.8p63L;
  return (v + kRounder) - kRounder;
}

// False when the library must give the value.
bool Reduce(Real x, Reduced& reduced) {
  if (!kShortReduction || !(x < kLargestReduced && x > -kLargestReduced)) return false;
  const Real k = Nearest(x * kTwoOverPi);
  reduced.quadrant = RoundToInteger(k);
  if (k == 0) {
    reduced.head = x;
    reduced.tail = 0;
    return true;
  }
  // x and k·P1 lie within a factor 2 of each other, so their difference is
  // exact; so are both products. The two subtractions keep their rounding
  // errors in the tail.
  const Real first = x - k * kHalfPi1;
  const Real second = k * kHalfPi2;
  const Real difference = first - second;
  const Real part = difference - first;
  const Real differenceError = (first - (difference - part)) - (second + part);
  const Real third = k * kHalfPi3;
  const Real head = difference - third;
  if (!(head > kSmallestReduced || head < -kSmallestReduced)) return false;
  reduced.head = head;
  reduced.tail = ((difference - head) - third) + differenceError;
  return true;
}

// sin(h + t) for |h| < 15.5/64 and t below about an ulp of h: cos h · t
// is t·(1 − h²/2) to well below the last bit.
Real SinNearZero(Real h, Real t) {
  const Real z = h * h;
  return h + (h * z * Polynomial(kSinSeries, z) + t * (1 - z * 0.5L));
}

// cos(h + t) for |h| < 15.5/64: the rounding error of 1 − h²/2 is kept,
// so that the only rounding that counts is the last one.
Real CosNearZero(Real h, Real t) {
  const Real z = h * h;
  const Real halfZ = z * 0.5L;
  const Real w = 1 - halfZ;
  const Real wError = (1 - w) - halfZ;
  return w + (wError + (z * z * Polynomial(kCosSeries, z) - h * t));
}

// Which of the two a reduced argument's quadrant asks for: the sine of
// quadrants 0 and 2, the cosine of 1 and 3.
constexpr bool TakesCosine(std::int64_t quadrant) { return (quadrant & 1) != 0; }
// The value's sign is turned in quadrants 2 and 3.
constexpr bool TurnsSign(std::int64_t quadrant) { return (quadrant & 2) != 0; }

// sin x when `shift` is 0, cos x = sin(x + π/2) when it is 1.
Real Wave(Real x, std::int64_t shift) {
  Reduced r;
  if (!Reduce(x, r)) return shift == 0 ? std::sin(x) : std::cos(x);
  const std::int64_t quadrant = r.quadrant + shift;
  const bool cosine = TakesCosine(quadrant);
  const bool negative = r.head < 0;
  const Real a = negative ? -r.head : r.head;
  const Real step = Nearest(a * kSteps);
  Real value;
  if (step < kFirstStep) {
    value = cosine ? CosNearZero(r.head, r.tail) : SinNearZero(r.head, r.tail);
  } else {
    // a + t = b + l + t for the table point b: sin(l + t) and cos(l + t) − 1
    // to well below the last bit of the values they correct. The sine is
    // odd: it is taken at a and turned for a negative head.
    const TablePoint& p = kTable[RoundToInteger(step) - kFirstStep];
    const Real t = negative ? -r.tail : r.tail;
    const Real l = a - step * kStep;  // exact
    const Real z = l * l;
    const Real sinL = l + (l * z * Polynomial(kSinOfSmall, z) + t);
    const Real cosLMinusOne = z * Polynomial(kCosOfSmall, z) - l * t;
    if (cosine) {
      value = p.cosHigh + (p.cosLow + (p.cosHigh * cosLMinusOne - p.sinHigh * sinL));
    } else {
      value = p.sinHigh + (p.sinLow + (p.sinHigh * cosLMinusOne + p.cosHigh * sinL));
      if (negative) value = -value;
    }
  }
  return TurnsSign(quadrant) ? -value : value;
}

}  // namespace

Real SinOf(Real x) {
  if (x == 0) return x;  // keeps the sign of a zero
  return Wave(x, 0);
}

Real CosOf(Real x) { return Wave(x, 1); }

}  // namespace tremolas
