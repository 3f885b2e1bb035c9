/*
 * Follows a formula from its normalised text to its tree: CheckFormulaSyntax decides which texts
 * are well formed, ParseSum builds the nodes, and MarkConstantPowers rewrites some of the powers.
 * Describe turns a tree into text so that the tables can compare whole shapes. The last tests go
 * through Formula::Read, with rejected texts and with texts of about 254 characters.
 */
#include "formula/parser.h"

#include <gtest/gtest.h>

#include <string>

#include "formula/formula.h"
#include "formula/syntax_check.h"
#include "tests/real_near.h"

namespace tremolas {
namespace {

// op(left,right), with the empty operands left out.
std::string Describe(const ExprNode* node) {
  if (node == nullptr) return "";
  if (!node->left && !node->right) return std::string(1, node->op);
  // A unary node has only its left operand, so a minus sign alone prints as -(a).
  std::string text = std::string(1, node->op) + "(" + Describe(node->left.get());
  if (node->right) text += "," + Describe(node->right.get());
  return text + ")";
}

struct TreeCase {
  const char* normalised;
  const char* tree;
};

TEST(ParseSum, BuildsTheTreeOfTheGrammar) {
  // Sums nest to the right, and a minus heads a node holding its term and the rest of the sum: in
  // a-b+c the rest, -b+c, becomes -(b,c). Quotients nest to the right too.
  const TreeCase cases[] = {
      {"xy(xy+a)", "*(x,*(y,+(*(x,y),a)))"},
      {"a-b+c", "+(a,-(b,c))"},
      {"-a-b", "-(a,-(b))"},
      {"-x^a", "-(^(x,a))"},
      {"+x", "x"},
      {"a/b/c", "/(a,/(b,c))"},
      {"a/bc", "/(a,*(b,c))"},
      {"ab/c", "*(a,/(b,c))"},
      {"x(y)", "*(x,y)"},
      {"(x)(y)", "*(x,y)"},
      {"xB(y)", "*(x,B(y))"},
      {"B(x)y", "*(B(x),y)"},
      {"(x^y)^a", "^(^(x,y),a)"},
      {"x^(-a)", "^(x,-(a))"},
      {"((x+y))", "+(x,y)"},
  };
  for (const TreeCase& c : cases) {
    ASSERT_TRUE(CheckFormulaSyntax(c.normalised)) << c.normalised;
    EXPECT_EQ(Describe(ParseSum(c.normalised).get()), c.tree) << c.normalised;
  }
}

TEST(CheckFormulaSyntax, RefusesBadNeighbours) {
  // A chain of powers, or a sign after an operator, is refused here; the list below has bracketed
  // forms that pass.
  for (const char* text : {"x^y^a", "x^-a", "x/-y", "+-x", "()", "x+", "(/x)", "B()", "B", "x^", "(^x)", "B(x)^y^a"}) {
    EXPECT_FALSE(CheckFormulaSyntax(text)) << text;
  }
  for (const char* text : {"(x^y)^a", "x^(-a)", "-x", "+x", "x-y", "B(x)^a", "x^B(y)"}) {
    EXPECT_TRUE(CheckFormulaSyntax(text)) << text;
  }
}

TEST(OperandEnd, FindsTheClosingBracket) {
  // Both functions give the index of the last character, not one past it. FactorEnd also takes in
  // an exponent, so B(x)^(a)y ends at 7.
  EXPECT_EQ(OperandEnd("(x(y))z", 0), 5u);
  EXPECT_EQ(OperandEnd("B(x)^a", 0), 3u);
  EXPECT_EQ(OperandEnd("x+y", 1), 1u);
  EXPECT_EQ(FactorEnd("B(x)^(a)y", 0), 7u);
  EXPECT_EQ(FactorEnd("xy", 0), 0u);
}

struct MarkCase {
  const char* normalised;
  const char* marked;
};

TEST(MarkConstantPowers, MarksOnlyConstantLeafExponents) {
  // The mark is $ in place of ^. Brackets leave no node, so x^(a) is marked, while -a is a node of
  // its own and is not.
  const MarkCase cases[] = {
      {"x^a", "$(x,a)"},       {"x^y", "^(x,y)"},   {"x^(a+b)", "^(x,+(a,b))"},
      {"x^(-a)", "^(x,-(a))"}, {"x^(a)", "$(x,a)"}, {"B(x)^a", "$(B(x),a)"},
  };
  for (const MarkCase& c : cases) {
    std::unique_ptr<ExprNode> tree = ParseSum(c.normalised);
    MarkConstantPowers(tree.get());
    EXPECT_EQ(Describe(tree.get()), c.marked) << c.normalised;
    MarkConstantPowers(tree.get());
    EXPECT_EQ(Describe(tree.get()), c.marked) << "twice: " << c.normalised;
  }
}

TEST(FormulaRead, ARejectedFormulaLeavesTheFormulaInForce) {
  Formula formula;
  ASSERT_EQ(formula.Read("x+2"), 0);
  EXPECT_EQ(formula.Read("3+4+5+x)"), 1);  // constants read before the fault
  EXPECT_EQ(formula.Read("x^y^2"), 8);
  EXPECT_EQ(formula.normalised(), "x+a");
  // The rejected text had 3 as its first constant, which must not reach this slot.
  EXPECT_EQ(formula.slots()['a'], 2);
  EXPECT_EQ(formula.EvalSurface(1, 0), 3);
}

TEST(FormulaRead, HandlesTheLongestFormulasOfEveryShape) {
  const std::string nested = std::string(126, '(') + "x" + std::string(126, ')');
  std::string juxtaposed(254, 'x');
  std::string sum = "x";
  while (sum.size() + 2 <= 254) sum += "+y";
  std::string powers = "x";
  while (powers.size() + 6 <= 254) powers += "+(x^y)";
  for (const std::string& text : {nested, juxtaposed, sum, powers}) {
    Formula formula;
    ASSERT_EQ(formula.Read(text), 0) << text.substr(0, 20);
    EXPECT_TRUE(std::isfinite(formula.EvalSurface(1.0001L, 1)));
  }
  Formula formula;
  ASSERT_EQ(formula.Read(juxtaposed), 0);
  // The 254 factors are multiplied one by one, so rounding builds up and the tolerance is wider
  // than one 80-bit rounding.
  EXPECT_REAL_NEAR(formula.EvalSurface(1.001L, 0), std::pow(1.001L, 254), 1e-15L);
}

}  // namespace
}  // namespace tremolas
