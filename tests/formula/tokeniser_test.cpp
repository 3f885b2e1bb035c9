/*
 * Checks the first stage of reading a formula: TokeniseFormula turns typed text into a normalised
 * string, where letters stand for constants and one-letter codes for functions, plus the list of
 * constant values. A text it cannot accept gives an error code and no constants. The two smaller
 * readers, for function names and for numbers, are then tested alone for the position at which
 * they stop.
 */
#include "formula/tokeniser.h"

#include <gtest/gtest.h>

#include <numbers>
#include <string>
#include <vector>

#include "tests/real_near.h"

namespace tremolas {
namespace {

constexpr Real kPi = std::numbers::pi_v<Real>;

struct Normalisation {
  const char* name;
  const char* text;
  const char* normalised;
  // In the order of their letters: the first value belongs to a, the second to b.
  std::vector<Real> constants;
};

TEST(TokeniseFormula, NormalisesAcceptedFormulas) {
  // A number takes in just one following factor: 2*3*4 becomes 6 and 4. Folding comes before the
  // power is seen, so x^2*3 is x^6 and 2^3*4 is 2^12. Blanks between digit groups multiply as
  // well, which makes "2 .5" equal to 1.
  const Normalisation cases[] = {
      {"default formula", "x*y*(x*y+0.7)", "xy(xy+a)", {0.7L}},
      {"product folds", "2*3", "a", {6}},
      {"digit groups multiply", "2 3", "a", {6}},
      {"spaced product folds", "2   *   3", "a", {6}},
      {"pi folds after a number", "2pi", "a", {2 * kPi}},
      {"number folds after pi", "pi 2", "a", {kPi * 2}},
      {"fold happens once", "2*3*4", "ab", {6, 4}},
      {"folded exponent", "x^2*3", "x^a", {6}},
      {"folded base", "2*3^x", "a^x", {6}},
      {"folded power of powers", "2^3*4", "a^b", {2, 12}},
      {"groups before a power", "2 3^x", "a^x", {6}},
      {"negated product", "-2*3", "-a", {6}},
      {"number before variable", "3x", "ax", {3}},
      {"number after variable", "x3", "xa", {3}},
      {"juxtaposed variables", "x y", "xy", {}},
      {"function name with space", "Sin (X)", "B(x)", {}},
      {"exp", "exp(x)", "C(x)", {}},
      {"mixed brackets", "(x]", "(x)", {}},
      {"mixed brackets the other way", "{x)", "(x)", {}},
      {"point inside a number", "0.5", "a", {0.5L}},
      {"group starting with a point", "2 .5", "a", {1}},
      {"underscore is minus", "_x", "-x", {}},
      {"star before minus", "x*-y", "x-y", {}},
      {"every name of a code", "arcsen(x)+ARGSH[y]+cotan{x}", "K(x)+R(y)+O(x)", {}},
  };
  for (const Normalisation& c : cases) {
    const TokenisedFormula result = TokeniseFormula(c.text);
    EXPECT_EQ(result.code, 0) << c.name;
    EXPECT_EQ(result.normalised, c.normalised) << c.name;
    // Fatal, because the loop below indexes the result by the expected count.
    ASSERT_EQ(result.constants.size(), c.constants.size()) << c.name;
    for (std::size_t i = 0; i < c.constants.size(); ++i) {
      EXPECT_REAL_NEAR(result.constants[i], c.constants[i], 1e-18L * std::abs(c.constants[i])) << c.name;
    }
  }
}

struct Rejection {
  const char* text;
  ErrorCode code;
};

TEST(TokeniseFormula, RejectsWithTheCodeOfTheFirstFault) {
  // Order counts as well as number: "x)(" has as many closing as opening brackets but fails at the
  // first. "**" gets the same code as a blank text.
  const Rejection cases[] = {
      {"sin x", 26}, {"sinx", 26}, {"e^x", 26},  {"1e5", 26}, {"foo(x)", 26},  {"sinhcosh(x)", 26},
      {"pow(x)", 2}, {"p", 2},     {"x+p", 2},   {"x)", 1},   {"((x)", 6},     {"", 7},
      {"   ", 7},    {"**", 7},    {".5", 4},    {"x.y", 4},  {"x,y", 4},      {"x\ty", 4},
      {"5.", 3},     {"5. 2", 3},  {"1.2.3", 3}, {"x)(", 1},  {"\xc3\xa9", 4},
  };
  for (const Rejection& c : cases) {
    const TokenisedFormula result = TokeniseFormula(c.text);
    EXPECT_EQ(result.code, c.code) << "«" << c.text << "»";
    // Holds even where a number stands before the fault, as in "1e5".
    EXPECT_TRUE(result.constants.empty()) << "«" << c.text << "»";
  }
}

TEST(TokeniseFormula, AllowsTwentyTwoConstants) {
  std::string text = "1";
  // The plus signs keep the numbers apart; side by side they would fold into fewer constants.
  for (int i = 2; i <= 22; ++i) text += "+" + std::to_string(i);
  const TokenisedFormula accepted = TokeniseFormula(text);
  EXPECT_EQ(accepted.code, 0);
  EXPECT_EQ(accepted.constants.size(), 22u);
  EXPECT_EQ(accepted.constants.back(), 22);
  EXPECT_EQ(TokeniseFormula(text + "+23").code, 5);
}

TEST(ReadFunctionName, EndsBeforeTheBracket) {
  const FunctionNameReading reading = ReadFunctionName("sqrt  (x)", 0);
  EXPECT_EQ(reading.code, 'E');
  // The index of the second blank, just before the bracket at 6.
  EXPECT_EQ(reading.position, 5u);
  EXPECT_EQ(ReadFunctionName("sqrt", 0).code, '?');
  // A known name with a letter too many is not cut down to the known part.
  EXPECT_EQ(ReadFunctionName("arccoshx(x)", 0).code, '?');
}

TEST(ReadFormulaNumber, ReadsGroupsUpToTheLastCharacter) {
  const FormulaNumberReading spaced = ReadFormulaNumber("2 3 +x", 0);
  ASSERT_TRUE(spaced.value.has_value());
  EXPECT_EQ(*spaced.value, 6);
  EXPECT_EQ(spaced.last, 3u);  // the space before "+"
  const FormulaNumberReading plain = ReadFormulaNumber("12.5x", 0);
  EXPECT_EQ(*plain.value, 12.5L);
  EXPECT_EQ(plain.last, 3u);
  // One bad group, a point with no digit after it, spoils the whole number.
  EXPECT_FALSE(ReadFormulaNumber("1 2. 3", 0).value.has_value());
}

}  // namespace
}  // namespace tremolas
