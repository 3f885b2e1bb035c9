/*
 * Checks how the edges of a parametric surface's domain are classified: joined to the opposite
 * edge, joined in reverse, shrunk to a point, or left as a border. Each definition is given as
 * text, read into a surface, and the joins found are compared with the expected ones. One test
 * covers the kinds of join on familiar shapes, the other how close two edges must come to count as
 * joined.
 */
#include "surface/edge_joins.h"

#include <gtest/gtest.h>

#include "surface/parametric_definition.h"

namespace tremolas {
namespace {

struct JoinCase {
  const char* name;
  // Three coordinate formulas, then the bounds of u from and to, then those of v.
  ParametricDefinition definition;
  EdgeJoin u;  // both u edges, or the low one when uHigh differs
  // Compared on its own with the high edge found, so each row has to state it even where it equals
  // u.
  EdgeJoin uHigh;
  EdgeJoin vLow;
  EdgeJoin vHigh;
};

constexpr EdgeJoin kBorder = EdgeJoin::kBorder;
constexpr EdgeJoin kSeam = EdgeJoin::kSeam;
constexpr EdgeJoin kReversed = EdgeJoin::kReversedSeam;
constexpr EdgeJoin kCollapsed = EdgeJoin::kCollapsed;

TEST(FindEdgeJoins, TellsSeamsPolesAndBorders) {
  // The expected joins follow from the formulas at the bounds. On the Möbius band u = 0 gives (1 +
  // v/2, 0, 0) and u = 2*pi gives (1 - v/2, 0, 0), so v meets -v and the seam is reversed. The
  // cone at v = 0 is the origin for every u, hence collapsed. The helicoid's u edges lie 2*pi
  // apart in height, hence borders.
  const JoinCase cases[] = {
      {"torus",
       {{"(2+cos(v))cos(u)", "(2+cos(v))sin(u)", "sin(v)"}, "0", "2*pi", "0", "2*pi"},
       kSeam,
       kSeam,
       kSeam,
       kSeam},
      {"torus with v first",
       {{"(2+cos(u))cos(v)", "(2+cos(u))sin(v)", "sin(u)"}, "-pi", "pi", "-pi", "pi"},
       kSeam,
       kSeam,
       kSeam,
       kSeam},
      {"sphere",
       {{"cos(u)cos(v)", "sin(u)cos(v)", "sin(v)"}, "0", "2*pi", "-pi/2", "pi/2"},
       kSeam,
       kSeam,
       kCollapsed,
       kCollapsed},
      {"sphere with its poles on u",
       {{"sin(u)cos(v)", "sin(u)sin(v)", "cos(u)"}, "0", "pi", "-pi", "pi"},
       kCollapsed,
       kCollapsed,
       kSeam,
       kSeam},
      {"catenoid", {{"cosh(v)cos(u)", "cosh(v)sin(u)", "v"}, "0", "2*pi", "-1", "1"}, kSeam, kSeam, kBorder, kBorder},
      {"Möbius band",
       {{"(1+(v/2)cos(u/2))cos(u)", "(1+(v/2)cos(u/2))sin(u)", "(v/2)sin(u/2)"}, "0", "2*pi", "-1", "1"},
       kReversed,
       kReversed,
       kBorder,
       kBorder},
      {"helicoid", {{"v cos(u)", "v sin(u)", "u/2"}, "-2*pi", "2*pi", "-1", "1"}, kBorder, kBorder, kBorder, kBorder},
      {"cone: apex and rim", {{"v cos(u)", "v sin(u)", "v"}, "0", "2*pi", "0", "1"}, kSeam, kSeam, kCollapsed, kBorder},
      {"cylinder cut open", {{"cos(u)", "sin(u)", "v"}, "0", "3*pi/2", "0", "1"}, kBorder, kBorder, kBorder, kBorder},
      {"cylinder just short of closing",
       {{"cos(u)", "sin(u)", "v"}, "0", "2*pi-0.001", "0", "1"},
       kBorder,
       kBorder,
       kBorder,
       kBorder},
      {"cylinder closed in u over two turns",
       {{"cos(u)", "sin(u)", "v"}, "-2*pi", "2*pi", "0", "1"},
       kSeam,
       kSeam,
       kBorder,
       kBorder},
      {"a pole of a formula inside", {{"u", "v", "1/u"}, "-1", "1", "-1", "1"}, kBorder, kBorder, kBorder, kBorder},
      {"plane", {{"u", "v", "0"}, "-1", "1", "-1", "1"}, kBorder, kBorder, kBorder, kBorder},
  };
  for (const JoinCase& c : cases) {
    const ParametricReading reading = ReadParametricDefinition(c.definition);
    // A definition that could not be read ends the test here, before the surface is dereferenced.
    ASSERT_NE(reading.surface, nullptr) << c.name;
    const ParameterDomain found = FindEdgeJoins(*reading.surface);
    EXPECT_EQ(found.uLow, c.u) << c.name;
    EXPECT_EQ(found.uHigh, c.uHigh) << c.name;
    EXPECT_EQ(found.vLow, c.vLow) << c.name;
    EXPECT_EQ(found.vHigh, c.vHigh) << c.name;
    EXPECT_EQ(reading.surface->domain(), found) << c.name << ": the surface holds the joins found";
  }
}

// The tolerance is relative to the surface's size: the same near miss, a
// gap of 1e-7 of the size, is a border on a small torus and on a huge one,
// and a gap of 1e-12 of the size is a seam on both.
TEST(FindEdgeJoins, TheToleranceScalesWithTheSurface) {
  // No absolute tolerance could pass all four rows. The torus reaches 3 times its scale from the
  // axis, so the small one misses closing by about 3e-13 and must be a border, while the large one
  // in the last row misses by about 3e-6 and must be a seam.
  const struct {
    const char* scale;
    const char* uTo;
    EdgeJoin expected;
  } cases[] = {
      {"0.000001", "2*pi-0.0000001", kBorder},
      {"1000000", "2*pi-0.0000001", kBorder},
      {"0.000001", "2*pi-0.000000000001", kSeam},
      {"1000000", "2*pi-0.000000000001", kSeam},
  };
  for (const auto& c : cases) {
    const std::string k = c.scale;
    const ParametricReading reading = ReadParametricDefinition(
        {{k + "*(2+cos(v))cos(u)", k + "*(2+cos(v))sin(u)", k + "*sin(v)"}, "0", c.uTo, "0", "2*pi"});
    ASSERT_NE(reading.surface, nullptr);
    EXPECT_EQ(reading.surface->domain().uLow, c.expected) << c.scale << " " << c.uTo;
    // The v range is a full turn in every row, so this edge stays a seam whatever the scale and
    // the gap in u.
    EXPECT_EQ(reading.surface->domain().vLow, kSeam) << c.scale << " " << c.uTo;
  }
}

}  // namespace
}  // namespace tremolas
