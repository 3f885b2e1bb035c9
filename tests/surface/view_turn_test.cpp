/*
 * Checks how a viewpoint is turned about its target: around the vertical, up or down, and nearer
 * or farther. Results are compared as angle, elevation and distance relative to the target, so
 * each part of a turn can be checked apart from the others. TurnViewpointWithin adds a caller's
 * predicate for allowed positions and reports whether the turn was cut short.
 */
#include "surface/view_turn.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "tests/real_near.h"

namespace tremolas {
namespace {

constexpr Real kTolerance = 1e-15L;

Real Length(const Point3& v) { return std::sqrt(Dot(v, v)); }
// Angle above the horizontal plane through the target, negative below it; together with Around and
// Length it describes an offset completely.
Real Elevation(const Point3& v) { return std::atan2(v.z, std::hypot(v.x, v.y)) * 180 / std::numbers::pi_v<Real>; }
Real Around(const Point3& v) { return std::atan2(v.y, v.x) * 180 / std::numbers::pi_v<Real>; }

TEST(TurnViewpoint, GoesAroundTheTargetUpAndNearerAsAsked) {
  const Point3 target{0.5L, -1, 0.25L};
  const Point3 viewpoint{4, 2, 3};
  const Point3 from = viewpoint - target;
  struct Case {
    ViewTurn turn;
    Real around;  // expected change, degrees
    Real up;      // expected elevation, degrees
    Real distance;
  };
  // The offset (3.5, 3, 2.75) stands about 30.8 degrees high. Raising it by 80 would pass the
  // vertical at 110.8, so that case expects the cap of 89.9, whereas lowering it by 50 to -19.2 is
  // carried out in full.
  const Real up0 = Elevation(from);
  const Case cases[] = {
      {{40, 0, 1}, 40, up0, 1},      {{-130, 0, 1}, -130, up0, 1}, {{0, 20, 1}, 0, up0 + 20, 1},
      {{0, -50, 1}, 0, up0 - 50, 1}, {{0, 0, 1.3L}, 0, up0, 1.3L}, {{25, -10, 0.5L}, 25, up0 - 10, 0.5L},
      {{0, 80, 1}, 0, 89.9L, 1},  // never over the vertical line
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.turn.aroundDegrees);
    SCOPED_TRACE(c.turn.upDegrees);
    const Point3 to = TurnViewpoint(viewpoint, target, c.turn) - target;
    EXPECT_REAL_NEAR(Length(to), Length(from) * c.distance, 1e-14L);
    // The remainder folds whole turns away, so an angle that jumps from 180 to -180 still compares
    // as equal.
    EXPECT_REAL_NEAR(std::remainder(Around(to) - Around(from) - c.around, 360.0L), 0, 1e-12L);
    EXPECT_REAL_NEAR(Elevation(to), c.up, 1e-12L);
  }
}

TEST(TurnViewpoint, AFullTurnComesBackAndNoTurnStaysPut) {
  const Point3 target{0, 0, -0.3L};
  const Point3 viewpoint{3, -4, 2};
  const Point3 back = TurnViewpoint(viewpoint, target, {360, 0, 1});
  EXPECT_REAL_NEAR(back.x, viewpoint.x, kTolerance * 10);
  EXPECT_REAL_NEAR(back.y, viewpoint.y, kTolerance * 10);
  EXPECT_REAL_NEAR(back.z, viewpoint.z, kTolerance * 10);
  // The predicate refuses every position, yet a turn of nothing must return the very same point,
  // compared exactly, and report no limit.
  const LimitedTurn none = TurnViewpointWithin(viewpoint, target, {}, [](const Point3&) { return false; });
  EXPECT_EQ(none.viewpoint, viewpoint);
  EXPECT_FALSE(none.stoppedAtLimit) << "no turn asked for meets no limit";
}

TEST(TurnViewpointWithin, EachStepStopsAtTheLastAllowedPositionAndTheNextStillMoves) {
  const Point3 target{0, 0, 0};
  const Point3 viewpoint{5, 0, 1};
  // Allowed: lower than 3 and farther than 4 from the target.
  const auto allowed = [](const Point3& p) { return p.z < 3 && Length(p) > 4; };
  // The distance is sqrt(26), about 5.1, so rising 60 degrees from 11.3 would reach z = 4.8. The
  // rise ends near 36 degrees, where z comes to 3, and the turn around, which leaves z at 1, is
  // not undone by it.
  const LimitedTurn raisedTurn = TurnViewpointWithin(viewpoint, target, {90, 60, 1}, allowed);
  EXPECT_TRUE(raisedTurn.stoppedAtLimit);
  const Point3 raised = raisedTurn.viewpoint;
  EXPECT_REAL_NEAR(raised.z, 3, 1e-6L) << "the rise stops just under the limit";
  EXPECT_LT(raised.z, 3);
  EXPECT_REAL_NEAR(Around(raised), 90, 1e-12L) << "the turn around was allowed whole";
  EXPECT_REAL_NEAR(Length(raised), Length(viewpoint), 1e-14L);

  // A tenth of the distance would be about 0.51, so the approach stops just outside 4. It starts
  // from the original viewpoint, not from the raised one.
  const Point3 nearer = TurnViewpointWithin(viewpoint, target, {0, 0, 0.1L}, allowed).viewpoint;
  EXPECT_REAL_NEAR(Length(nearer), 4, 1e-6L);
  EXPECT_GT(Length(nearer), 4);
  // This turn ends at distance 7.6 and height 2.1, inside both limits, so nothing is reported.
  EXPECT_FALSE(TurnViewpointWithin(viewpoint, target, {-30, 5, 1.5L}, allowed).stoppedAtLimit);
}

}  // namespace
}  // namespace tremolas
