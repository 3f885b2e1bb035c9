/*
 * Checks how ReadDomainEntries turns the texts of the data fields into numbers in a ProgramState
 * and answers with 0 or an error code. The tests call it on a fresh state, once or twice in a row,
 * because a viewpoint that was warned about is kept there and changes the answer to the next call.
 * The code and dataAccepted go together: the flag is expected to be true just when the code is 0.
 */
#include "shell/domain_entries.h"

#include <gtest/gtest.h>

namespace tremolas {
namespace {

DomainFieldTexts Fields(const char* vx, const char* vy) { return {"0", "0", "2", "2", vx, vy, "3"}; }

struct FootCase {
  const char* vx;
  const char* vy;
  ErrorCode code;
};

TEST(ReadDomainEntries, JudgesTheFootOfATypedViewpoint) {
  // Centre (0, 0) and sides (2, 2): the foot must lie outside the square of
  // half-side 1.1, and is close when gx + gy < 2.
  const FootCase cases[] = {
      {"1", "1", 21}, {"1.5", "0", 22}, {"3.5", "0.5", 22}, {"4", "0", 22}, {"4", "2", 0}, {"-4", "-2", 0},
  };
  for (const FootCase& c : cases) {
    ProgramState state;
    state.autoViewpoint = false;
    EXPECT_EQ(ReadDomainEntries(state, Fields(c.vx, c.vy)), c.code) << c.vx << "," << c.vy;
    EXPECT_EQ(state.dataAccepted, c.code == 0) << c.vx << "," << c.vy;
  }
}

// Code 22 is a warning: the values are stored though not accepted, and giving them again returns
// 0. Numbers are compared, not texts, so 1.50 matches 1.5. A bad number leaves the stored 1.5 in
// force.
TEST(ReadDomainEntries, AfterTheWarningTheSameValuesAreAcceptedAndOthersJudgedAfresh) {
  struct Case {
    const char* name;
    DomainFieldTexts second;
    ErrorCode code;
    Real viewpointX;  // in force afterwards
  };
  // In the last row the centre moves to 0.2, so the foot is 1.3 away from it, still outside 1.1;
  // the warning comes back although the viewpoint is the same.
  const Case cases[] = {
      {"the same values", Fields("1.5", "0"), 0, 1.5L},
      {"the same values written otherwise", Fields("1.50", "0.0"), 0, 1.5L},
      {"a viewpoint far off", Fields("6", "0"), 0, 6},
      {"a bad number", Fields("bad", "0"), 11, 1.5L},
      {"another close viewpoint", Fields("1.6", "0"), 22, 1.6L},
      {"the rectangle moved under it", {"0.2", "0", "2", "2", "1.5", "0", "3"}, 22, 1.5L},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ProgramState state;
    state.autoViewpoint = false;
    ASSERT_EQ(ReadDomainEntries(state, Fields("1.5", "0")), 22);
    EXPECT_FALSE(state.dataAccepted);
    EXPECT_EQ(ReadDomainEntries(state, c.second), c.code);
    EXPECT_EQ(state.dataAccepted, c.code == 0);
    EXPECT_EQ(state.viewpoint.x, c.viewpointX);
  }
}

TEST(ReadDomainEntries, RefusesBadNumbersAndSidesKeepingTheOldValues) {
  struct Case {
    DomainFieldTexts fields;
    ErrorCode code;
  };
  const Case cases[] = {
      {{"", "0", "1", "1", "", "", ""}, 11},  {{"0", "1.", "1", "1", "", "", ""}, 11},
      {{"0", "0", "0", "1", "", "", ""}, 20}, {{"0", "0", "1", "-2", "", "", ""}, 20},
      {{"0", "0", "1", "x", "", "", ""}, 11},
  };
  for (const Case& c : cases) {
    ProgramState state;
    // 7 is not among the sides typed above, so a refused call that stored its side would show.
    state.sideX = 7;
    EXPECT_EQ(ReadDomainEntries(state, c.fields), c.code);
    EXPECT_FALSE(state.dataAccepted);
    EXPECT_EQ(state.sideX, 7);
  }
  // With the automatic viewpoint off, an empty viewpoint text counts as a bad number.
  ProgramState state;
  state.autoViewpoint = false;
  EXPECT_EQ(ReadDomainEntries(state, {"0", "0", "1", "1", "5", "", "1"}), 11);
}

TEST(ReadDomainEntries, StoresAcceptedAutomaticData) {
  ProgramState state;
  // In the default state the viewpoint texts are not judged, so "junk" does no harm; the blank
  // before 1.5 is skipped.
  ASSERT_EQ(ReadDomainEntries(state, {" 1.5", "-2", "3", "0.25", "junk", "", ""}), 0);
  EXPECT_TRUE(state.dataAccepted);
  EXPECT_EQ(state.centreX, 1.5L);
  EXPECT_EQ(state.centreY, -2);
  EXPECT_EQ(state.sideX, 3);
  EXPECT_EQ(state.sideY, 0.25L);
}

}  // namespace
}  // namespace tremolas
