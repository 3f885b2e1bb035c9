/*
 * Runs formulas through EvalSurface and checks both the value and the flags it leaves behind,
 * where the arithmetic would otherwise leave its domain or range. Marked reads a text into a
 * Formula; an evaluation then records its error and overflow state in lastFlags and adds to
 * overflowCount. The tables give each row a fresh Formula, so the count they see comes from one
 * evaluation. The last two tests also call the guarded helpers directly, with an EvalFlags of
 * their own.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <numbers>

#include "formula/formula.h"
#include "formula/guarded_functions.h"
#include "tests/real_near.h"

namespace tremolas {
namespace {

constexpr Real kPi = std::numbers::pi_v<Real>;

struct GuardCase {
  const char* formula;
  Real x, y;
  Real expected;
  // It is multiplied by |expected|, so a row that expects 0 must match exactly whatever stands
  // here.
  Real tolerance;  // relative
  EvalError evalError;
};

// Read as the program reads it: its constant powers marked.
Formula Marked(const char* text) {
  Formula formula;
  // A fatal ASSERT needs a void function, so a failed read is only recorded here and the caller
  // goes on with the formula.
  EXPECT_EQ(formula.Read(text), 0) << text;
  return formula;
}

TEST(EvalSurface, GuardsGiveTheirFixedValues) {
  // Arguments nearer the pole than 1e-10 count as 1e-10 away: pi/2 - 1e-11 gives tan(pi/2 -
  // 1e-10), about 1e10, and the other side of the pole gives the same with its sign turned.
  const Real tanNearPole = std::tan(kPi / 2 - 1e-10L);
  // Exponents are held to ±500, so exp(600) gives e^500. A divisor near zero becomes 1e-20 with
  // its sign kept: 2/-1e-30 gives -2e20, and 0/0 gives 0 but still raises the flag. The sign of a
  // negative base survives in x^3, whose exponent is a constant, while x^y at (-2, 3) works on the
  // magnitude and gives 8.
  const GuardCase cases[] = {
      {"sqrt(-1)", 0, 0, 0, 0, EvalError::kNegativeRoot},
      {"ln(x)", 0, 0, -11690, 0, EvalError::kOutOfDomain},
      {"ln(x)", -5, 0, -11690, 0, EvalError::kOutOfDomain},
      {"exp(x)", 600, 0, std::exp(500.0L), 1e-18L, EvalError::kOverflow},
      {"exp(x)", -600, 0, std::exp(-500.0L), 1e-18L, EvalError::kOverflow},
      {"sh(x)", 700, 0, std::sinh(500.0L), 1e-17L, EvalError::kOverflow},
      {"ch(x)", -700, 0, std::cosh(500.0L), 1e-17L, EvalError::kOverflow},
      {"1/x", 0, 0, 1e20L, 0, EvalError::kOverflow},
      {"(-1)/x", 0, 0, -1e20L, 0, EvalError::kOverflow},
      {"2/x", -1e-30L, 0, -2e20L, 1e-18L, EvalError::kOverflow},
      {"(-2)/x", -1e-30L, 0, 2e20L, 1e-18L, EvalError::kOverflow},
      {"0/x", 0, 0, 0, 0, EvalError::kOverflow},
      {"tan(x)", kPi / 2 - 1e-11L, 0, tanNearPole, 1e-12L, EvalError::kOverflow},
      {"tan(x)", kPi / 2 + 1e-11L, 0, -tanNearPole, 1e-12L, EvalError::kOverflow},
      {"cot(x)", 0, 0, 1e10L, 0, EvalError::kOverflow},
      {"cot(x)", -1e-11L, 0, -1e10L, 0, EvalError::kOverflow},
      {"arcsin(x)", 1, 0, kPi / 2, 0, EvalError::kOutOfDomain},
      {"arcsin(x)", -3, 0, -kPi / 2, 0, EvalError::kOutOfDomain},
      {"arccos(x)", 1, 0, 0, 0, EvalError::kOutOfDomain},
      {"arccos(x)", -1, 0, kPi, 0, EvalError::kOutOfDomain},
      {"arccos(x)", 0, 0, kPi / 2, 1e-18L, EvalError::kNone},
      {"acosh(x)", 1, 0, 0, 0, EvalError::kNone},
      {"acosh(x)", 0.5L, 0, 0, 0, EvalError::kOutOfDomain},
      {"atanh(x)", 1, 0, 1e16L, 0, EvalError::kOutOfDomain},
      {"atanh(x)", -1, 0, -1e15L, 0, EvalError::kOutOfDomain},
      {"atanh(x)", 0.5L, 0, std::log(3.0L) / 2, 1e-18L, EvalError::kNone},
      {"x^2", -3, 0, 9, 1e-17L, EvalError::kNone},
      {"x^3", -2, 0, -8, 1e-17L, EvalError::kNone},
      {"x^y", -2, 3, 8, 1e-17L, EvalError::kNone},
      {"(-8)^(1/3)", 0, 0, 2, 1e-17L, EvalError::kNone},
      {"x^0.5", -4, 0, 2, 1e-17L, EvalError::kNone},
      {"0^0", 0, 0, 0, 0, EvalError::kNone},
      {"x^y", 0, -1, 0, 0, EvalError::kNone},
      {"-x", 2.5L, 0, -2.5L, 0, EvalError::kNone},
      {"sqr(x)+abs(y)", 3, -4, 13, 0, EvalError::kNone},
  };
  for (const GuardCase& c : cases) {
    Formula formula = Marked(c.formula);
    const Real value = formula.EvalSurface(c.x, c.y);
    EXPECT_REAL_NEAR(value, c.expected, c.tolerance * std::abs(c.expected)) << c.formula << " at " << (double)c.x;
    EXPECT_EQ(formula.lastFlags().evalError, c.evalError) << c.formula << " at " << (double)c.x;
    EXPECT_EQ(formula.overflowCount(), c.evalError == EvalError::kOverflow ? 1 : 0) << c.formula;
  }
}

TEST(EvalSurface, CountsAnOverflowWhereverItFires) {
  // With y = 0 the division fires as right operand, as left operand, inside a function and next to
  // a second guard, the root of -1, which must not hide it.
  for (const char* text : {"x + 1/y", "1/y + x", "sin(1/y)", "1/y + sqrt(-1)"}) {
    Formula formula = Marked(text);
    formula.EvalSurface(1, 0);
    EXPECT_EQ(formula.overflowCount(), 1) << text;
  }
  Formula formula = Marked("x");
  formula.EvalSurface(1, 0);
  EXPECT_EQ(formula.overflowCount(), 0);
}

TEST(EvalSurface, NeverGivesNaN) {
  // Where no guard of the language applies the values saturate or tend to
  // their limits; overflowing ones raise the overflow flag.
  struct Case {
    const char* formula;
    Real x;
    bool overflow;
  };
  // Plain arithmetic would give NaN in several rows: x^2 at 1e3000 is 1e6000, beyond the largest
  // Real of about 1.19e4932, and infinity minus infinity, or infinity over infinity, has no value.
  const Case cases[] = {
      {"tanh(x)", 6000, false},         {"tanh(x)", -6000, false},     {"asinh(x)", -1e30L, false},
      {"asinh(x)", 1e3000L, false},     {"acosh(x)", 1e3000L, false},  {"x^y", 1e10L, true},
      {"x^1000", 1e10L, true},          {"x*x*x*x", 1e2000L, true},    {"x^2-x^2", 1e3000L, true},
      {"tan(x)", 1e30L, false},         {"cot(x)", 1e30L, false},      {"x^5-x^4", -1e1500L, true},
      {"sqr(x)/sqr(x)", 1e3000L, true}, {"exp(x)*0", 1e9L, true},      {"sqrt(-(x*x))", 1e3000L, true},
      {"sqr(x*x)+x^2", 1e2000L, true},  {"x^(1/3)", -1e-1000L, false},
  };
  for (const Case& c : cases) {
    Formula formula = Marked(c.formula);
    // The huge y matters only to the x^y row, where it drives the power out of range.
    const Real compiled = formula.EvalSurface(c.x, 1e200L);
    EXPECT_FALSE(std::isnan(compiled)) << c.formula;
    EXPECT_FALSE(std::isinf(compiled)) << c.formula;
    EXPECT_EQ(formula.lastFlags().overflowed, c.overflow) << c.formula;
  }
  // ln(x + sqrt(x^2+1)) would cancel to ln 0 for so large a negative x. The result is about -69.8,
  // so the factor 70 makes the tolerance 1e-15 relative.
  EXPECT_REAL_NEAR(Marked("asinh(x)").EvalSurface(-1e30L, 0), -std::asinh(1e30L), 1e-15L * 70);
}

TEST(EvalSurface, EmptyFormulaAndUnknownOperationGiveZero) {
  Formula empty;
  EXPECT_EQ(empty.EvalSurface(1, 2), 0);
  EvalFlags flags;
  EXPECT_EQ(ApplyOperation(OperationOf('?'), 1, 2, flags), 0);
  EXPECT_EQ(flags.evalError, EvalError::kNone);
}

TEST(GuardedHelpers, FollowTheirDefinitions) {
  EXPECT_EQ(CopySign(3, 0), 3);
  // Unlike std::copysign, a negative zero counts as not negative here, so the result is +3.
  EXPECT_EQ(CopySign(-3, -0.0L), 3);
  EXPECT_EQ(CopySign(3, -1), -3);
  // This value is below the range of double; a detour through double would turn it into zero and
  // lose the answer.
  EXPECT_EQ(IsNegative(-1e-4000L), 1);
  EXPECT_EQ(IsNegative(0), 0);
  EXPECT_EQ(AbsOf(-2.5L), 2.5L);
  EXPECT_REAL_NEAR(RoundRemainder(7, 2), -1, 0);  // 7/2 = 3.5 rounds to even 4
  EXPECT_REAL_NEAR(RoundRemainder(5, 2), 1, 0);   // 2.5 rounds to 2
  // The quotient is about 3e29, too large for a 64-bit integer, so the remainder cannot come from
  // a rounded integer quotient.
  EXPECT_REAL_NEAR(RoundRemainder(1e30L, kPi), std::remainder(1e30L, kPi), 0);
  EvalFlags flags;
  // The same operands give -8 here and 8 from PowerOf below: only the constant-exponent form keeps
  // the sign of the base. The three calls share one flags object, so the final check covers them
  // all.
  EXPECT_EQ(PowerConstOf(-2, 3, flags), -8);
  EXPECT_REAL_NEAR(PowerConstOf(-2, 2, flags), 4, 1e-17L);
  EXPECT_REAL_NEAR(PowerOf(-2, 3, flags), 8, 1e-17L);
  EXPECT_EQ(flags.evalError, EvalError::kNone);
}

}  // namespace
}  // namespace tremolas
