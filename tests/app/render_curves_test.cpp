#include "app/render_curves.h"

#include <gtest/gtest.h>

#include <limits>

namespace tremolas {
namespace {

TEST(CurvesJson, NumbersHaveAPointAndTwentyOneDigitsAndWhatADoubleCannotHoldIsNull) {
  const CurveLog log{
      {{CurveTool::kAsymptotic, CurveFamily::kSecond, PassDirection::kBackward},
       LinesSide::kBelow,
       {0.1L, -2.5L},
       {{0.1L, -2.5L, 0.7L}, {1e300L, -1e-300L, 3}}},
      {{CurveTool::kGeodesic},
       LinesSide::kBothSides,
       {0, 0},
       {{1e400L, 0, std::numeric_limits<Real>::infinity()}, {std::numeric_limits<Real>::quiet_NaN(), 1, 2}}},
  };
  EXPECT_EQ(CurvesJson(log),
            "{\"curves\": [\n"
            "{\"tool\": \"asymptotic\", \"family\": 2, \"direction\": \"backward\", \"side\": \"below\", "
            "\"start\": [0.100000000000000000001, -2.5], \"points\": "
            "[[0.100000000000000000001, -2.5, 0.699999999999999999989], [1.00000000000000000001e+300, "
            "-9.99999999999999999965e-301, 3]], \"overflow\": false},\n"
            "{\"tool\": \"geodesic\", \"family\": null, \"direction\": \"forward\", \"side\": \"both\", "
            "\"start\": [0, 0], \"points\": [[null, 0, null], [null, 1, 2]], \"overflow\": true}]}\n");
  EXPECT_EQ(CurvesJson({}), "{\"curves\": []}\n");
}

// A logged pass of `tool` from the start x (to tell the passes apart).
LoggedCurve Pass(CurveTool tool, Real x) { return {{tool}, LinesSide::kAbove, {x, 0}, {{x, 0, 0}, {x, 1, 0}}}; }

// The starts' x of the passes shown.
std::vector<Real> Starts(const ShownCurves& shown) {
  std::vector<Real> starts;
  for (const LoggedCurve& pass : shown.Passes()) starts.push_back(pass.start.x);
  return starts;
}

TEST(ShownCurves, ThePassesOfAMarkGoWithIt) {
  ShownCurves shown;
  SurfaceMarks marks;
  CurveLog logged{Pass(CurveTool::kAsymptotic, 1), Pass(CurveTool::kAsymptotic, 2)};
  marks.emplace_back(CurveMark{});
  shown.Follow(marks, logged);
  EXPECT_TRUE(logged.empty());
  marks.emplace_back(MeshMark{});
  shown.Follow(marks, logged);
  // A pass that drew no piece shows nothing.
  logged = {Pass(CurveTool::kCoordinate, 3), {{CurveTool::kCoordinate}, LinesSide::kAbove, {4, 0}, {}}};
  marks.emplace_back(CurveMark{});
  shown.Follow(marks, logged);
  EXPECT_EQ(Starts(shown), (std::vector<Real>{1, 2, 3}));

  // A press that kept no mark drew nothing.
  logged = {Pass(CurveTool::kGeodesic, 5)};
  shown.Follow(marks, logged);
  EXPECT_TRUE(logged.empty());
  EXPECT_EQ(Starts(shown), (std::vector<Real>{1, 2, 3}));

  marks.pop_back();  // undo the coordinate lines
  shown.Follow(marks, logged);
  EXPECT_EQ(Starts(shown), (std::vector<Real>{1, 2}));
  marks.pop_back();  // undo the mesh: the curves stay
  shown.Follow(marks, logged);
  EXPECT_EQ(Starts(shown), (std::vector<Real>{1, 2}));
  logged = {Pass(CurveTool::kGeodesic, 6)};
  marks.emplace_back(CurveMark{});
  shown.Follow(marks, logged);
  EXPECT_EQ(Starts(shown), (std::vector<Real>{1, 2, 6}));

  marks.clear();  // back to the surface alone
  shown.Follow(marks, logged);
  EXPECT_TRUE(shown.Passes().empty());
}

}  // namespace
}  // namespace tremolas
