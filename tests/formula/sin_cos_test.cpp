#include "formula/sin_cos.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <limits>
#include <random>
#include <string>
#include <vector>

#include "formula/formula.h"
#include "tests/real_near.h"

namespace tremolas {
namespace {

__extension__ using Quad = __float128;

// π/2 to 113 bits, from two long doubles whose sum is within 2^-130 of it.
const Quad kQuadHalfPi = static_cast<Quad>(0x1.921fb54442d1846ap0L) + static_cast<Quad>(-0x1.d9cceba3f91f1976p-66L);

using testing::RealText;

// An argument to its last bit, as a hexadecimal real.
std::string HexText(Real value) {
  std::array<char, 64> text{};
  const auto end = std::to_chars(text.data(), text.data() + text.size(), value, std::chars_format::hex).ptr;
  return {text.data(), end};
}

// Whether a is b or one of b's neighbours.
::testing::AssertionResult WithinAnUlp(Real a, Real b) {
  if (a == b || std::nextafter(b, a) == a) return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure() << RealText(a) << " against the library's " << RealText(b);
}

void ExpectBothWithinAnUlp(Real x) {
  EXPECT_TRUE(WithinAnUlp(SinOf(x), std::sin(x))) << "sin " << HexText(x);
  EXPECT_TRUE(WithinAnUlp(CosOf(x), std::cos(x))) << "cos " << HexText(x);
}

// The long double nearest k·π/2 and its neighbours a few ulps either side,
// where the reduction cancels most of the argument's bits.
TEST(SinCos, AgreeWithTheLibraryNextToMultiplesOfHalfPi) {
  std::vector<std::int64_t> multiples;
  for (std::int64_t k = 1; k <= 2000; ++k) multiples.push_back(k);
  for (std::int64_t k = 2001; k <= 20'000'000; k = k * 9 / 7 + 13) multiples.push_back(k);
  multiples.push_back(10'680'707);  // the largest quadrant below 2^24 in size
  for (const std::int64_t k : multiples) {
    for (const int sign : {1, -1}) {
      const auto nearest = static_cast<Real>(static_cast<Quad>(sign * k) * kQuadHalfPi);
      Real below = nearest;
      Real above = nearest;
      for (int step = 0; step < 6; ++step) {
        ExpectBothWithinAnUlp(below);
        ExpectBothWithinAnUlp(above);
        below = std::nextafter(below, -std::numeric_limits<Real>::infinity());
        above = std::nextafter(above, std::numeric_limits<Real>::infinity());
      }
    }
  }
}

// The long doubles below 2^25 nearest to a multiple of π/2 (from the
// continued fraction of π/2 over each binade's ulp), as m · 2^e: their
// reduced arguments are 2^-64 to 2^-67.
TEST(SinCos, AgreeWithTheLibraryAtTheArgumentsNearestToMultiplesOfHalfPi) {
  struct Nearest {
    std::uint64_t m;
    int e;
  };
  const Nearest cases[] = {
      {10158605411912840236u, -54}, {12688640222946886634u, -46}, {14433248115752548849u, -42},
      {18110048645192807106u, -61}, {12903409659699875063u, -57}, {14488038916154245685u, -63},
      {14433248115752548849u, -41}, {17764737414921918865u, -48}, {12903409659699875063u, -56},
      {16751794996803346573u, -58}, {14488038916154245685u, -62}, {12411016114682772466u, -40},
  };
  for (const Nearest& c : cases) {
    const Real x = std::ldexp(static_cast<Real>(c.m), c.e);
    ExpectBothWithinAnUlp(x);
    ExpectBothWithinAnUlp(-x);
    ExpectBothWithinAnUlp(std::nextafter(x, 0.0L));
  }
}

// Reduced arguments of about 2^-32 are where the short reduction gives way
// to the library; both sides of that boundary, and arguments at 2^-40 to
// 2^-20 from a multiple.
TEST(SinCos, AgreeWithTheLibraryAcrossTheFallBackBoundary) {
  for (const std::int64_t k : {1, 2, 3, 7, 100, 4097, 123457, 1'000'000, 10'000'001}) {
    const Quad multiple = static_cast<Quad>(k) * kQuadHalfPi;
    for (int e = -40; e <= -20; ++e) {
      for (const Real factor : {0.999L, 1.0L, 1.001L}) {
        for (const Real side : {1.0L, -1.0L}) {
          const Real offset = side * factor * std::ldexp(1.0L, e);
          ExpectBothWithinAnUlp(static_cast<Real>(multiple + static_cast<Quad>(offset)));
        }
      }
    }
  }
}

TEST(SinCos, ZerosTinyHugeAndNonFiniteArguments) {
  EXPECT_TRUE(std::signbit(SinOf(-0.0L)));
  EXPECT_FALSE(std::signbit(SinOf(0.0L)));
  EXPECT_EQ(CosOf(-0.0L), 1);
  const Real infinity = std::numeric_limits<Real>::infinity();
  EXPECT_TRUE(std::isnan(SinOf(infinity)));
  EXPECT_TRUE(std::isnan(CosOf(-infinity)));
  EXPECT_TRUE(std::isnan(SinOf(std::numeric_limits<Real>::quiet_NaN())));
  const Real cases[] = {
      std::numeric_limits<Real>::denorm_min(),
      std::numeric_limits<Real>::min() / 3,  // subnormal
      std::numeric_limits<Real>::min(),
      1e-300L,
      0x1p-33L,
      0x1p-32L,
      1e-5L,
      0.78539816339744830961L,  // π/4: the first quadrant's boundary
      0.78539816339744830963L,
      2.35619449019234492885L,  // 3π/4
      0x1p24L,                  // the short reduction's end
      std::nextafter(0x1p24L, 0.0L),
      std::nextafter(0x1p24L, 1e30L),
      1e7L,
      123456789.125L,
      1e22L,
      1e300L,
      1e4000L,
      std::numeric_limits<Real>::max(),
  };
  for (const Real x : cases) {
    ExpectBothWithinAnUlp(x);
    ExpectBothWithinAnUlp(-x);
  }
  EXPECT_EQ(SinOf(1e-300L), 1e-300L);
  EXPECT_EQ(SinOf(-std::numeric_limits<Real>::denorm_min()), -std::numeric_limits<Real>::denorm_min());
  EXPECT_EQ(CosOf(1e-300L), 1);
}

// Two million arguments with magnitudes spread from 2^-70 to 2^30, and two
// million uniform in the range pictures use.
TEST(SinCos, AgreeWithTheLibraryOnRandomArguments) {
  std::mt19937_64 random(22);
  std::uniform_real_distribution<double> exponent(-70, 30);
  std::uniform_real_distribution<Real> mantissa(1, 2);
  std::uniform_real_distribution<Real> usual(-200, 200);
  std::int64_t failures = 0;
  for (int i = 0; i < 2'000'000 && failures < 10; ++i) {
    const Real spread = (i % 2 ? -1 : 1) * std::ldexp(mantissa(random), static_cast<int>(exponent(random)));
    const Real uniform = usual(random);
    for (const Real x : {spread, uniform}) {
      const bool agree = WithinAnUlp(SinOf(x), std::sin(x)) && WithinAnUlp(CosOf(x), std::cos(x));
      if (!agree) {
        ++failures;
        ADD_FAILURE() << "at " << HexText(x);
      }
    }
  }
}

// sin and cos to about 110 bits, for the accuracy the library's functions
// do not show: the argument reduced by π/2 in quadruple precision, then the
// Taylor series.
Quad TrueWave(Real x, bool cosine) {
  const Quad q = x;
  const auto k = static_cast<std::int64_t>(std::rint(static_cast<Real>(q / kQuadHalfPi)));
  const Quad r = q - static_cast<Quad>(k) * kQuadHalfPi;
  const std::int64_t quadrant = ((k % 4) + 4 + (cosine ? 1 : 0)) % 4;
  const bool odd = quadrant % 2 == 0;  // the sine's series, of odd powers
  Quad term = odd ? r : 1;
  Quad sum = 0;
  for (int n = odd ? 1 : 0; n < 60; n += 2) {
    sum += term;
    term = -term * r * r / static_cast<Quad>((n + 1) * (n + 2));
  }
  return quadrant >= 2 ? -sum : sum;
}

// |value − truth| in units of the truth's last place.
double UlpsFrom(Real value, Quad truth) {
  const Real ulp = std::ldexp(1.0L, std::ilogb(static_cast<Real>(truth)) - (std::numeric_limits<Real>::digits - 1));
  const Quad error = (static_cast<Quad>(value) - truth) / static_cast<Quad>(ulp);
  return std::abs(static_cast<double>(error));
}

// Nearly correctly rounded: within 0.6 ulp of the true value (the library's
// own functions are off by up to about 1.4 ulp at such arguments).
TEST(SinCos, AreWithinSixTenthsOfAnUlpOfTheTrueValue) {
  std::mt19937_64 random(41);
  std::uniform_real_distribution<Real> small(-1, 1);
  std::uniform_real_distribution<Real> usual(-200, 200);
  double worstSin = 0;
  double worstCos = 0;
  for (int i = 0; i < 100'000; ++i) {
    const Real x = i % 2 ? small(random) : usual(random);
    worstSin = std::max(worstSin, UlpsFrom(SinOf(x), TrueWave(x, false)));
    worstCos = std::max(worstCos, UlpsFrom(CosOf(x), TrueWave(x, true)));
  }
  EXPECT_LT(worstSin, 0.6);
  EXPECT_LT(worstCos, 0.6);
}

// Arguments where the short way and the library differ in the last bit, so
// that an evaluator still on the library's functions is caught.
std::vector<Real> ArgumentsWhereTheyDiffer() {
  std::vector<Real> found;
  std::mt19937_64 random(5);
  std::uniform_real_distribution<Real> usual(-30, 30);
  while (found.size() < 8) {
    const Real x = usual(random);
    if (SinOf(x) != std::sin(x) && CosOf(x) != std::cos(x)) found.push_back(x);
  }
  return found;
}

TEST(SinCos, EveryEvaluatorUsesThem) {
  Formula sine;
  Formula cosine;
  Formula tangent;
  ASSERT_EQ(sine.Read("sin(x)+0*y"), 0);
  ASSERT_EQ(cosine.Read("cos(y)*1+x*0"), 0);
  ASSERT_EQ(tangent.Read("tan(x)"), 0);
  for (const Real x : ArgumentsWhereTheyDiffer()) {
    EXPECT_EQ(sine.EvalSurface(x, 1), SinOf(x));
    EXPECT_EQ(sine.EvalSurfaceByTree(x, 1), SinOf(x));
    EXPECT_EQ(cosine.EvalSurface(1, x), CosOf(x));
    EXPECT_EQ(cosine.EvalSurfaceByTree(1, x), CosOf(x));
    EXPECT_EQ(tangent.EvalSurface(x, 0), SinOf(x) / CosOf(x));
  }
}

}  // namespace
}  // namespace tremolas
