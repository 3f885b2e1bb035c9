#include "surface/point3.h"

#include <gtest/gtest.h>

namespace tremolas {
namespace {

// Components that tell each other apart, so a swapped or mixed-up component shows.
constexpr Point3 kA{1, 2, 4};
constexpr Point3 kB{8, 16, 32};

TEST(Point3Algebra, OperatorsActOnEachComponent) {
  EXPECT_EQ(kA + kB, (Point3{9, 18, 36}));
  EXPECT_EQ(kA - kB, (Point3{-7, -14, -28}));
  EXPECT_EQ(-kA, (Point3{-1, -2, -4}));
  EXPECT_EQ(3 * kA, (Point3{3, 6, 12}));
  EXPECT_EQ(kA * 3, (Point3{3, 6, 12}));
  EXPECT_EQ(kB / 8, (Point3{1, 2, 4}));
  EXPECT_EQ(Dot(kA, kB), 8 + 32 + 128);
}

TEST(Vector2Algebra, OperatorsActOnEachComponent) {
  const Vector2 a{1, 2};
  const Vector2 b{8, 16};
  EXPECT_EQ(a + b, (Vector2{9, 18}));
  EXPECT_EQ(a - b, (Vector2{-7, -14}));
  EXPECT_EQ(-a, (Vector2{-1, -2}));
  EXPECT_EQ(3 * a, (Vector2{3, 6}));
  EXPECT_EQ(a * 3, (Vector2{3, 6}));
  EXPECT_EQ(b / 8, (Vector2{1, 2}));
  EXPECT_EQ(Dot(a, b), 8 + 32);
}

// The operators stand for formulas written out component by component, so
// they must round exactly as those do: the products of a dot product are
// added from the first to the last, and a quotient is not a product with the
// reciprocal.
TEST(PointAlgebra, RoundsAsTheWrittenOutFormula) {
  const Point3 ones{1, 1, 1};
  // (1 + 1e30) - 1e30 is 0; 1 + (1e30 - 1e30) would be 1.
  EXPECT_EQ(Dot(Point3{1, 1e30L, -1e30L}, ones), 0);

  const Real nine = 9;
  const Real ten = 10;
  ASSERT_NE(nine / ten, nine * (1 / ten));  // the case that tells them apart
  EXPECT_EQ((Point3{nine, nine, nine} / ten), (Point3{nine / ten, nine / ten, nine / ten}));
  EXPECT_EQ((Vector2{nine, nine} / ten), (Vector2{nine / ten, nine / ten}));
}

}  // namespace
}  // namespace tremolas
