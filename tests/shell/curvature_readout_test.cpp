/*
 * Checks the small window that shows seven values of the surface at a pressed point: first the
 * texts made from the values, then where the window goes, then the whole tool over a scripted
 * pointer. ReadoutTexts and ReadoutPlacement are called directly and held to literal results. The
 * runs of CurvatureReadout use one fake object as both window and input, and compare its last
 * texts with those worked out anew through PickSurfacePoint and CurvatureValuesAt for the same
 * pixel.
 */
#include "shell/curvature_readout.h"

#include <gtest/gtest.h>

#include <cfloat>
#include <deque>
#include <limits>
#include <map>
#include <string>

#include "resources/dialog_ids.h"
#include "surface/graph_surface.h"
#include "tests/tools/tool_fixture.h"
#include "tools/surface_point_pick.h"

namespace tremolas {
namespace {

using testing::ComputedSurface;

// At the origin x^2+y^2 has slopes 0 and second derivatives 2, so the Gauss value is 2*2 = 4. The
// five characters of 4.000 get one leading space to reach six, while -2.000 fills them already.
TEST(ReadoutTexts, ThreeDecimalsRightAlignedToSix) {
  Formula formula = testing::MakeFormula("x^2+y^2");
  TracingParameters tracing;
  tracing.fdStepX = tracing.fdStepY = 1e-5L;
  GraphSurface graph(formula, DomainSample{});
  const std::array<std::string, 7> texts = ReadoutTexts(CurvatureValuesAt(graph, tracing, {0, 0}));
  const std::array<std::string, 7> expected{" 4.000", "-2.000", "-2.000", "-2.000", " 0.000", " 0.000", " 0.000"};
  EXPECT_EQ(texts, expected);
  // Six is the least width, not the greatest: 1234.568 takes eight characters.
  ReadoutValues wide;
  wide.x = 1234.5678L;
  wide.y = -0.0004L;
  EXPECT_EQ(ReadoutTexts(wide)[4], "1234.568");
  EXPECT_EQ(ReadoutTexts(wide)[5], " 0.000") << "no sign on a value shown as zero";
}

TEST(ReadoutTexts, ValuesTooWideForTheirFieldOrOverflowedStayShort) {
  struct Case {
    Real value;
    const char* text;
  };
  // Fixed notation holds up to ten characters: 999999.999 and -99999.999 just fit, while
  // 1000000.000 and -123456.700 would need eleven and turn to an exponent. The value near 1e398 is
  // beyond a double, so the formatting has to stay in long double throughout.
  const Case cases[] = {
      {999999.999L, "999999.999"},
      {-99999.999L, "-99999.999"},
      {1e6L, "1.000e+06"},
      {-123456.7L, "-1.235e+05"},
      {9.3583584238189379e397L, "9.358e+397"},
      {-LDBL_MAX, "-1.190e+4932"},
      {std::numeric_limits<Real>::infinity(), "rebosa"},
      {-std::numeric_limits<Real>::quiet_NaN(), "rebosa"},
  };
  for (const Case& c : cases) {
    // The same value goes through the first and the last text, a curvature and a coordinate, which
    // must share one format.
    ReadoutValues values;
    values.curvatures.gauss = c.value;
    values.z = c.value;
    const std::array<std::string, 7> texts = ReadoutTexts(values);
    EXPECT_EQ(texts[0], c.text);
    EXPECT_EQ(texts[6], c.text);
  }
}

TEST(ReadoutPlacement, OnTheHalfAwayFromThePress) {
  const PixelPoint origin{100, 50};
  // clientW 639: columns above 319 are the right half.
  EXPECT_EQ(ReadoutPlacement(320, 639, origin), (PixelPoint{103, 53}));
  // The left edge is 100 + 639 - 160 = 579; column 319 is 639 / 2 and still belongs to the left
  // half.
  EXPECT_EQ(ReadoutPlacement(319, 639, origin), (PixelPoint{100 + 639 - 160, 53}));
  EXPECT_EQ(ReadoutPlacement(1, 639, origin), (PixelPoint{100 + 639 - 160, 53}));
}

// A readout window that keeps its texts and counts the blank writes, over a
// scripted pointer: each message moves it to the next position; the release
// comes after the last.
class ScriptedReadout final : public ReadoutWindow, public HeldButtonInput {
 public:
  void Open(PixelPoint at, ClientSize size) override {
    open = true;
    topLeft = at;
    EXPECT_EQ(size, kReadoutSize);
  }
  void SetItemText(std::int16_t id, std::string_view text) override {
    texts[id] = std::string(text);
    if (text.empty()) ++blankWrites;
  }
  void Close() override { open = false; }

  // Returns false once the queue is empty, which stands for the release; the position then stays
  // at the last one delivered.
  bool NextWhileHeld() override {
    if (pointer.empty()) return false;
    current = pointer.front();
    pointer.pop_front();
    return true;
  }
  PixelPoint CursorClientPosition() const override { return current; }
  PixelPoint ClientOrigin() const override { return {0, 0}; }

  // A field never written reads the same as a blanked one, so blanking has to be checked through
  // blankWrites.
  std::string Values() const {
    std::string joined;
    for (std::int16_t id = readout_id::kFirstValue; id < readout_id::kFirstValue + 7; ++id) {
      joined += texts.count(id) ? texts.at(id) + "|" : "|";
    }
    return joined;
  }

  bool open = false;
  PixelPoint topLeft;
  std::map<std::int16_t, std::string> texts;
  int blankWrites = 0;
  std::deque<PixelPoint> pointer;
  PixelPoint current;
};

// The press lands on the vertex, then the pointer makes three stops off the surface, the third on
// another pixel, and ends on a second surface point. Seven blank writes in all means one for each
// value field, however many misses follow each other.
TEST(CurvatureReadout, FollowsThePointerBlanksOnceAndClosesOnRelease) {
  ComputedSurface surface("x^2+y^2", 1.5L, testing::kAboveTheBowl);
  ToolSurface tools = surface.tools();
  const ScreenPoint vertex = surface.PixelOf(0, 0);
  const PixelPoint onVertex{vertex.x, vertex.y};
  const PixelPoint offSurface{vertex.x, 2};
  const ScreenPoint other = surface.PixelOf(0.5L, 0.2L);
  ScriptedReadout readout;
  readout.pointer = {offSurface, offSurface, {static_cast<std::int16_t>(vertex.x + 1), 2}, {other.x, other.y}};
  CurvatureReadout(tools, readout, readout, onVertex.x, onVertex.y, 1);

  EXPECT_FALSE(readout.open);
  EXPECT_EQ(readout.texts.at(117), "Curvaturas");
  EXPECT_EQ(readout.texts.at(110), "De Gauss:");
  EXPECT_EQ(readout.texts.at(116), "Z:");
  EXPECT_EQ(readout.blankWrites, 7) << "two misses in a row blank the fields once";
  // The last position shows its own point.
  const PickOutcome pick = PickSurfacePoint(tools, other.x, other.y, 1);
  const std::array<std::string, 7> expected =
      ReadoutTexts(CurvatureValuesAt(surface.graph(), surface.picture.tracing, pick.point));
  std::string joined;
  for (const std::string& t : expected) joined += t + "|";
  EXPECT_EQ(readout.Values(), joined);
}

// Fifty messages on the pressed pixel must cost no more formula evaluations than a run whose
// button is released at once. The counter is read before, between and after the two runs, and the
// two differences are compared.
TEST(CurvatureReadout, HoldingStillPicksNothingMore) {
  ComputedSurface surface("x^2+y^2", 1.5L, testing::kAboveTheBowl);
  ToolSurface tools = surface.tools();
  const ScreenPoint vertex = surface.PixelOf(0, 0);
  ScriptedReadout readout;
  readout.pointer.assign(50, PixelPoint{vertex.x, vertex.y});
  const std::uint64_t before = surface.formula.evaluationCount();
  CurvatureReadout(tools, readout, readout, vertex.x, vertex.y, 1);
  ScriptedReadout once;
  const std::uint64_t middle = surface.formula.evaluationCount();
  CurvatureReadout(tools, once, once, vertex.x, vertex.y, 1);
  EXPECT_EQ(middle - before, surface.formula.evaluationCount() - middle);
  // The pixel's point lies within its footprint, a few thousandths from the
  // vertex, where K = 4/(1 + 4r²)² already shows as 3.999.
  const PickOutcome pick = PickSurfacePoint(tools, vertex.x, vertex.y, 1);
  std::string joined;
  for (const std::string& t : ReadoutTexts(CurvatureValuesAt(surface.graph(), surface.picture.tracing, pick.point))) {
    joined += t + "|";
  }
  EXPECT_EQ(readout.Values(), joined);
  // Each text takes six characters and a bar, so offset 7 skips the Gauss value and 21 characters
  // cover the next three.
  EXPECT_EQ(readout.Values().substr(7, 21), "-2.000|-2.000|-2.000|");
}

}  // namespace
}  // namespace tremolas
