/*
 * Checks the exact JSON text that CurvesJson writes for a log of curves, and for an empty one.
 */
#include "app/render_curves.h"

#include <gtest/gtest.h>

#include <limits>

namespace tremolas {
namespace {

TEST(CurvesJson, NumbersHaveAPointAndTwentyOneDigitsAndWhatADoubleCannotHoldIsNull) {
  const CurveLog log{
      {CurveTool::kAsymptotic, {0.1L, -2.5L}, {{0.1L, -2.5L, 0.7L}, {1e300L, -1e-300L, 3}}},
      {CurveTool::kGeodesic,
       {0, 0},
       {{1e400L, 0, std::numeric_limits<Real>::infinity()}, {std::numeric_limits<Real>::quiet_NaN(), 1, 2}}},
  };
  // 1e400 fits the extended Real but not a double, so it becomes null just as infinity and NaN do;
  // the curve that holds such values is the one marked with overflow.
  EXPECT_EQ(CurvesJson(log),
            "{\"curves\": [\n"
            "{\"tool\": \"asymptotic\", \"start\": [0.100000000000000000001, -2.5], \"points\": "
            "[[0.100000000000000000001, -2.5, 0.699999999999999999989], [1.00000000000000000001e+300, "
            "-9.99999999999999999965e-301, 3]], \"overflow\": false},\n"
            "{\"tool\": \"geodesic\", \"start\": [0, 0], \"points\": [[null, 0, null], [null, 1, 2]], "
            "\"overflow\": true}]}\n");
  EXPECT_EQ(CurvesJson({}), "{\"curves\": []}\n");
}

}  // namespace
}  // namespace tremolas
