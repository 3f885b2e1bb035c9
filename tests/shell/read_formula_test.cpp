/*
 * Checks the defaults of a new ProgramState and how ReadFormula updates it. The typed text is
 * stored even when refused, while the accepted formula is replaced only on success.
 */
#include "shell/read_formula.h"

#include <gtest/gtest.h>

#include "shell/option_items.h"

namespace tremolas {
namespace {

TEST(ProgramState, StartsWithTheDefaults) {
  const ProgramState state;
  EXPECT_EQ(state.formulaText, "x*y*(x*y+0.7)");
  EXPECT_EQ(state.toolMode, ToolMode::kCurvatureReadout);
  EXPECT_EQ(OptionItem(state.toolMode), 26);
  EXPECT_EQ(state.surfaceMode, SurfaceMode::kOpaque);
  EXPECT_EQ(OptionItem(state.surfaceMode), 17);
  EXPECT_EQ(state.linesSide, LinesSide::kAbove);
  EXPECT_EQ(OptionItem(state.linesSide), 20);
  EXPECT_EQ(state.depth, 1);
  EXPECT_EQ(DepthItem(state.depth), 31);
  EXPECT_EQ(state.meshLines, 20);
  EXPECT_EQ(MeshItem(state.meshLines), 50);
  EXPECT_TRUE(state.autoViewpoint);
  EXPECT_TRUE(state.formula.empty());
}

TEST(ReadFormula, KeepsTheTypedTextAndTheFormulaInForce) {
  ProgramState state;
  ASSERT_EQ(ReadFormula(state, "x^2+y^2"), 0);
  EXPECT_TRUE(state.formulaChanged);
  // Cleared by hand, so the refused text below can show that it does not raise the flag.
  state.formulaChanged = false;
  EXPECT_EQ(ReadFormula(state, "x+"), 8);
  EXPECT_EQ(state.formulaText, "x+");
  EXPECT_FALSE(state.formulaChanged);
  EXPECT_EQ(state.formula.normalised(), "x^a+y^b");
}

TEST(ReadFormula, CutsTheTextToTheFieldLength) {
  ProgramState state;
  const std::string longSum = std::string(300, 'x');
  ASSERT_EQ(ReadFormula(state, longSum), 0);
  EXPECT_EQ(state.formulaText.size(), kFormulaFieldLength);
  // Each é takes two bytes in UTF-8: the text has 253 + 4 = 257 bytes and keeps 253 + 2 = 255,
  // without half a letter.
  const std::string accented = std::string(253, 'x') + "éé";
  EXPECT_EQ(ReadFormula(state, accented), 4);
  EXPECT_EQ(state.formulaText, std::string(253, 'x') + "é");
}

}  // namespace
}  // namespace tremolas
