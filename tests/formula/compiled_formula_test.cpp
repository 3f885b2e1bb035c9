#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <memory>

#include "formula/formula.h"
#include "formula/parser.h"
#include "formula/tokeniser.h"
#include "formula/tree_evaluator.h"
#include "tests/real_near.h"

namespace tremolas {
namespace {

using testing::RealText;

// Formulas that exercise every instruction of the compiled form and of its
// native code (inline operations, calls with values spilled around them,
// trees too deep for the FPU stack), with points on both sides of the guards.
const char* const kFormulas[] = {
    "x*y*(x*y+0.7)",
    "x^2+y^2",
    "x^2-y^2",
    "x*y",
    "sin(3*x)*cos(2*y)",
    "exp(-(x^2+y^2))*cos(4*x)",
    "sqrt(1+x^2+y^2)",
    "(x^2+3*y^2)*exp(1-x^2-y^2)",
    "ln(1+x^2+y^2)*atan(x-y)",
    "tanh(3*x*y)+abs(x)^0.5*0.1",
    "x^0.5+y^(-3)+x^16+y^17",
    "1/x + y/(x-y) - x/y/x",
    "tan(x)+cot(y)",
    "sqrt(x)+ln(y)+arcsin(x)+arccos(y)",
    "sh(50x)+ch(50y)+exp(300x)",
    "acosh(x)+atanh(y)+asinh(x*y)",
    "x^y+(-x)^(y/3)",
    "-x-y-(x+y)",
    "sqr(x)^2",
    "(x+y)^0 + x^1",
    "[x]{y}(x)",
    "pi*x^pi",
    "x+y*(x-y*(x+sin(y)*cos(x)))/(1+x^2)",
    "x(y(x(y(x(y(x(y(x+1))))))))",
    "sqrt(x)^2*sqrt(y)",
};
const Real kPoints[][2] = {
    {0, 0},
    {0.5L, -0.25L},
    {-1.5L, 1.5L},
    {1, 1},
    {-0.75L, -1e-25L},
    {1e-950L, 2},
    {1e-990L, -1e-965L},  // squares the nudge changes
    {1.5707963267948966L, 3.14159265358979L},
    {12.5L, -7},
    {-3, 0.999L},
};

// The ten bytes of the FPU's extended format; the rest of a slot is padding.
bool SameBits(Real a, Real b) {
  constexpr std::size_t kValueBytes = 10;
  return std::memcmp(&a, &b, kValueBytes) == 0;
}

// The value a formula gives for a raw result (a NaN is 0, as EvalSurface gives it).
Real Finished(Real value) { return std::isnan(value) ? 0 : value; }

// The tree of `text` as the parser builds it, its powers not yet marked, and
// compiled from that tree.
void ExpectUnmarkedTreeAndProgramAgree(const char* text) {
  const TokenisedFormula tokens = TokeniseFormula(text);
  ASSERT_EQ(tokens.code, 0) << text;
  SlotTable slots;
  for (std::size_t i = 0; i < tokens.constants.size(); ++i) slots[static_cast<char>('a' + i)] = tokens.constants[i];
  const std::unique_ptr<ExprNode> tree = ParseSum(tokens.normalised);
  CompiledFormula compiled = CompiledFormula::Compile(tree.get(), slots);
  for (const auto& point : kPoints) {
    slots['x'] = point[0];
    slots['y'] = point[1];
    EvalFlags treeFlags;
    const Real byTree = Finished(EvalTree(tree.get(), slots, treeFlags));
    EvalFlags flags;
    const Real value = Finished(compiled.Run(point[0], point[1], flags));
    EXPECT_TRUE(SameBits(value, byTree)) << RealText(value) << " " << RealText(byTree) << " " << text << " at "
                                         << RealText(point[0]) << "," << RealText(point[1]);
    EXPECT_EQ(flags, treeFlags) << text << " at " << RealText(point[0]);
  }
}

TEST(CompiledFormula, AgreesWithTheTreeWalkBitForBit) {
  for (const char* text : kFormulas) {
    Formula formula;
    ASSERT_EQ(formula.Read(text), 0) << text;
    for (const auto& point : kPoints) {
      const Real byTree = formula.EvalSurfaceByTree(point[0], point[1]);
      const EvalFlags treeFlags = formula.lastFlags();
      const Real compiled = formula.EvalSurface(point[0], point[1]);
      EXPECT_TRUE(SameBits(compiled, byTree)) << RealText(compiled) << " " << RealText(byTree) << " " << text << " at "
                                              << RealText(point[0]) << "," << RealText(point[1]);
      EXPECT_EQ(formula.lastFlags(), treeFlags) << text << " at " << RealText(point[0]);
    }
    ExpectUnmarkedTreeAndProgramAgree(text);
  }
}

}  // namespace
}  // namespace tremolas
