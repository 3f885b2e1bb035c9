/*
 * Checks the search for where a line of sight meets a parametric surface, against distances known
 * from closed forms. SightMeetings must return the complete list, nearest first; SightMeetsSurface
 * must pick a meeting within a given span of the line; and NearestParameter must lead from a point
 * in space back to its parameters. Results are mapped through PointAt again, so a parameter that
 * belongs to another place on the surface is caught too.
 */
#include "surface/sight_meeting.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "tests/closed_form_surfaces.h"
#include "tests/real_near.h"

namespace tremolas {
namespace {

using testing::closed_form::JetSurface;

// Where the line eye + s·direction meets the surface, from its closed form.
struct Line {
  Point3 eye;
  Point3 direction;
  // Measured in lengths of direction. The directions in the table have length 1, so these are also
  // distances from the eye.
  std::vector<Real> s;  // the meetings, nearest first
};

TEST(SightMeetings, EveryMeetingNearestFirstOnTheSurfaceAndTheLine) {
  const Real sphereX = std::sqrt(1 - 0.1L * 0.1L - 0.2L * 0.2L);
  // z = 0.1 cuts the tube at distances 2 ± √(1 - 0.01) from the axis; the line y = 0.05 there.
  const Real outer = 2 + std::sqrt(1 - 0.01L);
  const Real inner = 2 - std::sqrt(1 - 0.01L);
  // The line runs at y = 0.05, so x² is the squared distance from the axis less 0.05² = 0.0025.
  const Real outerX = std::sqrt(outer * outer - 0.0025L);
  const Real innerX = std::sqrt(inner * inner - 0.0025L);
  struct Case {
    const char* name;
    JetSurface surface;
    Line line;
  };
  // From within the sphere just one meeting is expected, as the other lies behind the eye at a
  // negative s. The torus has its tube's centre at distance 2 and a tube of radius 1, so a line
  // along the axis passes through the hole and meets nothing.
  Case cases[] = {
      {"sphere", testing::closed_form::Sphere(), {{5, 0.1L, 0.2L}, {-1, 0, 0}, {5 - sphereX, 5 + sphereX}}},
      {"sphere from within", testing::closed_form::Sphere(), {{0, 0.1L, 0.2L}, {-1, 0, 0}, {sphereX}}},
      {"torus across its hole",
       testing::closed_form::Torus(),
       {{10, 0.05L, 0.1L}, {-1, 0, 0}, {10 - outerX, 10 - innerX, 10 + innerX, 10 + outerX}}},
      {"torus through its hole", testing::closed_form::Torus(), {{0, 0, 5}, {0, 0, -1}, {}}},
      // Parallel to its axis at (0.5 cos 1, 0.5 sin 1): where u = 1 + π (v = -0.5) and u = 1 (v = 0.5), z = u/2.
      {"helicoid along its axis",
       testing::closed_form::Helicoid(),
       {{0.5L * std::cos(1.0L), 0.5L * std::sin(1.0L), 10},
        {0, 0, -1},
        {10 - (1 + testing::closed_form::kPi) / 2, 9.5L}}},
  };
  for (Case& c : cases) {
    const std::vector<SightMeeting> meetings = SightMeetings(c.surface, c.line.eye, c.line.direction);
    // Stops the test on a wrong count, because the loop below indexes both lists together.
    ASSERT_EQ(meetings.size(), c.line.s.size()) << c.name;
    for (std::size_t k = 0; k < meetings.size(); ++k) {
      EXPECT_REAL_NEAR(meetings[k].s, c.line.s[k], 1e-12L) << c.name << " " << k;
      const Point3 p = c.surface.PointAt(meetings[k].uv);
      const Point3 q = c.line.eye + meetings[k].s * c.line.direction;
      EXPECT_REAL_NEAR(L1Length(p - q), 0, 1e-12L) << c.name << " " << k;
      EXPECT_TRUE(c.surface.domain().Contains(meetings[k].uv)) << c.name << " " << k;
    }
  }
}

TEST(SightMeetings, TheSpanPicksTheMeetingWithinIt) {
  JetSurface sphere = testing::closed_form::Sphere();
  // From x = 5 the unit sphere is met at s = 4 and s = 6. The span from 5.5 to 7 leaves the far
  // meeting, at x = -1; the span from 1 to 3 further down ends before either.
  const std::optional<Vector2> far = SightMeetsSurface(sphere, {{5, 0, 0}, {-1, 0, 0}, 5.5L, 7});
  ASSERT_TRUE(far);
  EXPECT_REAL_NEAR(sphere.PointAt(*far).x, -1, 1e-12L);
  EXPECT_FALSE(SightMeetsSurface(sphere, {{5, 0, 0}, {-1, 0, 0}, 1, 3}));
}

TEST(NearestParameter, FindsThePointOfASurfacePointAndNoneOffIt) {
  JetSurface torus = testing::closed_form::Torus();
  for (const Vector2 uv : {Vector2{0.3L, 2}, Vector2{6, 0.1L}, Vector2{3, 4}}) {
    const std::optional<Vector2> found = NearestParameter(torus, torus.PointAt(uv));
    ASSERT_TRUE(found);
    // The parameters themselves are compared, not just the points, so an answer a whole turn away
    // in u or v would fail.
    EXPECT_REAL_NEAR(found->x, uv.x, 1e-9L);
    EXPECT_REAL_NEAR(found->y, uv.y, 1e-9L);
  }
  EXPECT_FALSE(NearestParameter(torus, {0, 0, 0})) << "the centre of the hole is on no sheet";
}

}  // namespace
}  // namespace tremolas
