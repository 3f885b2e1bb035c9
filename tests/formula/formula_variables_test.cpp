/*
 * Checks that a formula means the same in u and v as in x and y, that a letter outside the chosen
 * pair is refused, and that text without variables gives one number or an error code. The first
 * two tests pass text to Formula::Read, then look at the normalised text, the values or the fault
 * position. The last two call ReadConstantFormula, which returns value and code together.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <utility>

#include "formula/constant_formula.h"
#include "formula/formula.h"
#include "tests/real_near.h"

namespace tremolas {
namespace {

constexpr Real kPi = std::numbers::pi_v<Real>;

struct Twins {
  const char* inUV;
  const char* inXY;
};

// A formula in u and v is the formula in x and y with the names changed:
// the same normalised text, the same values by the compiled form and the tree.
TEST(FormulaVariables, UAndVAreTheTwoArgumentsXAndYAre) {
  const Twins cases[] = {
      {"u*v*(u*v+0.7)", "x*y*(x*y+0.7)"},
      {"(2+cos(V))*cos(U)", "(2+cos(Y))*cos(X)"},
      {"u-u^3/3+u v^2", "x-x^3/3+x y^2"},
      {"exp(u)/cosh(v)+sqrt(abs(u))", "exp(x)/cosh(y)+sqrt(abs(x))"},
      {"2u^v", "2x^y"},
  };
  const std::pair<Real, Real> points[] = {{0.3L, -1.7L}, {2.5L, 0.25L}, {-3, 4}};
  for (const Twins& c : cases) {
    Formula uv;
    Formula xy;
    ASSERT_EQ(uv.Read(c.inUV, FormulaVariables::kUV), 0) << c.inUV;
    ASSERT_EQ(xy.Read(c.inXY), 0) << c.inXY;
    EXPECT_EQ(uv.normalised(), xy.normalised()) << c.inUV;
    for (const auto& [a, b] : points) {
      // Exact equality needs no tolerance here: both formulas have the same normalised text, so
      // the same operations run on the same arguments.
      EXPECT_EQ(uv.EvalSurface(a, b), xy.EvalSurface(a, b)) << c.inUV;
      EXPECT_EQ(uv.EvalSurfaceByTree(a, b), xy.EvalSurfaceByTree(a, b)) << c.inUV;
    }
  }
}

struct Refusal {
  FormulaVariables variables;
  const char* text;
  // Offset from zero of the refused letter in the text as typed: the x of "cos(u)*x" is at 7.
  std::size_t faultAt;
};

// A letter that is no variable of the formula is an unknown name, refused
// where it stands, as any misspelt function is.
TEST(FormulaVariables, TheOtherPairIsAnUnknownName) {
  const Refusal cases[] = {
      {FormulaVariables::kUV, "x", 0},     {FormulaVariables::kUV, "u+Y", 2},    {FormulaVariables::kUV, "cos(u)*x", 7},
      {FormulaVariables::kXY, "u", 0},     {FormulaVariables::kXY, "x*V", 2},    {FormulaVariables::kNone, "x", 0},
      {FormulaVariables::kNone, "2*u", 2}, {FormulaVariables::kNone, "pi+y", 3},
  };
  for (const Refusal& c : cases) {
    Formula formula;
    // Gives the formula something to keep. Its normalised text is "a", a letter standing for the
    // constant, so finding "a" after the refusal shows nothing was overwritten.
    ASSERT_EQ(formula.Read("1"), 0);
    EXPECT_EQ(formula.Read(c.text, c.variables), error::kBadFunctionName) << c.text;
    EXPECT_EQ(formula.lastFaultAt(), c.faultAt) << c.text;
    EXPECT_EQ(formula.normalised(), "a") << "a refused text leaves the formula in force: " << c.text;
  }
}

TEST(ReadConstantFormula, EvaluatesNumbersAndConstantFormulas) {
  const struct {
    const char* text;
    Real value;
  } cases[] = {
      {"0", 0}, {"2*pi", 2 * kPi}, {"-pi/2", -kPi / 2}, {"1.5", 1.5L}, {"ln(2)", std::log(2.0L)}, {"2 3", 6},
  };
  for (const auto& c : cases) {
    const ConstantReading reading = ReadConstantFormula(c.text);
    EXPECT_EQ(reading.code, 0) << c.text;
    EXPECT_REAL_NEAR(reading.value, c.value, 1e-18L) << c.text;
  }
}

TEST(ReadConstantFormula, RefusesVariablesFaultsAndGuardedValues) {
  // exp(600) is finite in a long double, about 4e260, yet it is refused with the same code as 1/0.
  const struct {
    const char* text;
    ErrorCode code;
  } cases[] = {
      {"u", error::kBadFunctionName},       {"2*x", error::kBadFunctionName},     {"", error::kNothingSignificant},
      {"(1", error::kUnclosedBrackets},     {"1/0", error::kBadFieldNumber},      {"ln(0)", error::kBadFieldNumber},
      {"sqrt(-1)", error::kBadFieldNumber}, {"exp(600)", error::kBadFieldNumber}, {"2+", error::kFormulaNotUnderstood},
  };
  for (const auto& c : cases) EXPECT_EQ(ReadConstantFormula(c.text).code, c.code) << c.text;
}

}  // namespace
}  // namespace tremolas
