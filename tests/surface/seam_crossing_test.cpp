/*
 * Checks how a parameter point that has left its domain is brought back through the joined edges,
 * and which edges stop a curve instead. SeamCrossingOf works out the crossing from the domain and
 * the point, and that one crossing is then applied to the point and to a direction there. The
 * expected values are written out by hand, and the Möbius band is also checked in space, where
 * both parameter points must give the same place.
 */
#include "surface/seam_crossing.h"

#include <gtest/gtest.h>

#include "tests/closed_form_surfaces.h"
#include "tests/real_near.h"

namespace tremolas {
namespace {

using testing::closed_form::kPi;

constexpr EdgeJoin kB = EdgeJoin::kBorder;
constexpr EdgeJoin kS = EdgeJoin::kSeam;
constexpr EdgeJoin kR = EdgeJoin::kReversedSeam;
constexpr EdgeJoin kC = EdgeJoin::kCollapsed;

TEST(SeamCrossing, BringsAPointBackAcrossTheSeamsItWentBeyond) {
  struct Case {
    const char* name;
    ParameterDomain domain;
    Vector2 beyond;
    Vector2 back;
    Vector2 direction;  // of (1, 2), after the crossing
  };
  // A domain lists its u and v ranges, then the joins of u low, u high, v low and v high. A plain
  // seam shifts by the period; a reversed one also mirrors the other parameter, so on the Möbius
  // band (2π + 0.1, 0.3) becomes (0.1, -0.3). Over a pole v is reflected, 1.6 to π - 1.6, and u
  // moves half a turn towards the inside: 3 becomes 3 + π, but 4 becomes 4 - π.
  const Case cases[] = {
      {"cylinder, past u = 2π", {0, 2 * kPi, -1, 1, kS, kS}, {2 * kPi + 0.1L, 0.3L}, {0.1L, 0.3L}, {1, 2}},
      {"cylinder, before u = 0", {0, 2 * kPi, -1, 1, kS, kS}, {-0.1L, 0.3L}, {2 * kPi - 0.1L, 0.3L}, {1, 2}},
      {"Möbius band", {0, 2 * kPi, -1, 1, kR, kR}, {2 * kPi + 0.1L, 0.3L}, {0.1L, -0.3L}, {1, -2}},
      {"Möbius band, backwards", {0, 2 * kPi, -1, 1, kR, kR}, {-0.1L, -0.4L}, {2 * kPi - 0.1L, 0.4L}, {1, -2}},
      {"torus, past a corner",
       {0, 2 * kPi, 0, 2 * kPi, kS, kS, kS, kS},
       {2 * kPi + 0.1L, -0.2L},
       {0.1L, 2 * kPi - 0.2L},
       {1, 2}},
      {"a seam of the v edges, reversed", {-1, 1, 0, 2, kB, kB, kR, kR}, {0.25L, 2.5L}, {-0.25L, 0.5L}, {-1, 2}},
      {"inside", {0, 2 * kPi, -1, 1, kR, kR}, {3, 0.3L}, {3, 0.3L}, {1, 2}},
      {"beyond a border", {0, 2 * kPi, -1, 1, kS, kS}, {3, 1.2L}, {3, 1.2L}, {1, 2}},
      {"over a pole", {0, 2 * kPi, -kPi / 2, kPi / 2, kS, kS, kC, kC}, {3, 1.6L}, {3 + kPi, kPi - 1.6L}, {1, -2}},
      {"over a pole, round the seam",
       {0, 2 * kPi, -kPi / 2, kPi / 2, kS, kS, kC, kC},
       {4, -1.7L},
       {4 - kPi, -kPi + 1.7L},
       {1, -2}},
      {"beyond an apex with no turn round it", {0, 1, 0, 1, kB, kB, kC, kB}, {0.5L, -0.1L}, {0.5L, -0.1L}, {1, 2}},
      {"a graph's rectangle", {-1, 1, -1, 1}, {1.5L, -2}, {1.5L, -2}, {1, 2}},
  };
  for (const Case& c : cases) {
    const SeamCrossing crossing = SeamCrossingOf(c.domain, c.beyond);
    const Vector2 back = crossing.Point(c.beyond);
    EXPECT_REAL_NEAR(back.x, c.back.x, 1e-15L) << c.name;
    EXPECT_REAL_NEAR(back.y, c.back.y, 1e-15L) << c.name;
    EXPECT_EQ(crossing.Direction({1, 2}), c.direction) << c.name;
    // Where nothing is crossed, the table repeats the same numbers in both columns, so this exact
    // comparison is false there.
    EXPECT_EQ(crossing.Moves(), c.back != c.beyond) << c.name;
  }
}

// On the Möbius band the point and its crossing are one point of the band.
TEST(SeamCrossing, TheReversedSeamsTwoSidesAreOnePlace) {
  testing::closed_form::JetSurface band = testing::closed_form::MoebiusBand();
  for (const Vector2 beyond : {Vector2{2 * kPi + 0.2L, 0.7L}, Vector2{-0.3L, -0.5L}}) {
    const Vector2 back = SeamCrossingOf(band.domain(), beyond).Point(beyond);
    // The closed form is evaluated beyond u = 2π and below u = 0 on purpose, to compare with the
    // point brought back.
    const Point3 a = band.PointAt(beyond);
    const Point3 b = band.PointAt(back);
    EXPECT_REAL_NEAR(a.x, b.x, 1e-15L);
    EXPECT_REAL_NEAR(a.y, b.y, 1e-15L);
    EXPECT_REAL_NEAR(a.z, b.z, 1e-15L);
  }
}

// Whether a curve ends at an edge: at a border and at a collapsed edge that
// is no pole of a turn round a seam.
TEST(SeamCrossing, CurvesEndAtBordersAndApexesOnly) {
  // The sphere and the cone both have a collapsed edge at v low. The sphere's u edges are seams,
  // so a curve passes over the pole; the cone's are borders, so it ends at the apex.
  const ParameterDomain sphere{0, 2 * kPi, -kPi / 2, kPi / 2, kS, kS, kC, kC};
  const ParameterDomain cone{0, 1, 0, 1, kB, kB, kC, kB};
  const ParameterDomain band{0, 2 * kPi, -1, 1, kR, kR};
  EXPECT_FALSE(EndsCurves(sphere, DomainEdge::kUHigh));
  EXPECT_FALSE(EndsCurves(sphere, DomainEdge::kVLow));
  EXPECT_TRUE(EndsCurves(cone, DomainEdge::kVLow));
  EXPECT_TRUE(EndsCurves(cone, DomainEdge::kVHigh));
  EXPECT_FALSE(EndsCurves(band, DomainEdge::kULow));
  EXPECT_TRUE(EndsCurves(band, DomainEdge::kVHigh));
}

// A point that keeps its -0 is untouched where nothing moves it.
TEST(SeamCrossing, NothingToCrossLeavesThePointAsItIs) {
  const Vector2 p{-0.0L, 0.5L};
  const Vector2 same = SeamCrossingOf({-1, 1, -1, 1}, p).Point(p);
  // -0 == 0 holds, so only the sign bit shows the difference. Even adding a shift of +0 would turn
  // -0 into +0.
  EXPECT_TRUE(std::signbit(same.x));
}

}  // namespace
}  // namespace tremolas
