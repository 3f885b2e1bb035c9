/*
 * Checks the step that turns a viewpoint into three short texts and then reads the point back from
 * them, so that what is stored is exactly what is displayed. A coordinate that cannot be written
 * within nine characters gives no result at all.
 */
#include "shell/typed_viewpoint.h"

#include <gtest/gtest.h>

#include <clocale>
#include <limits>
#include <string>

namespace tremolas {
namespace {

TEST(TypeViewpoint, KeepsUpToThreeDecimalsAsNineCharactersHoldAndConvertsTheTexts) {
  struct Case {
    Real value;
    const char* text;
    Real point;
  };
  // The sign and the point count towards the nine: -12345.679 would take ten characters, so one
  // decimal is dropped and -12345.68 remains.
  const Case cases[] = {
      {3, "3.000", 3},
      {-0.25L, "-0.250", -0.25L},
      {1.23456789L, "1.235", 1.235L},
      {-12.3456789L, "-12.346", -12.346L},
      {-12345.6789L, "-12345.68", -12345.68L},
      {-1234567.8L, "-1234568", -1234568},
      {123456789, "123456789", 123456789},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    const std::optional<TypedViewpoint> typed = TypeViewpoint({c.value, 1, 2});
    ASSERT_TRUE(typed);
    EXPECT_EQ(typed->texts[0], c.text);
    EXPECT_EQ(typed->point.x, c.point);
    EXPECT_EQ(typed->texts[2], "2.000");
  }
}

TEST(TypeViewpoint, WritesAPointWhateverTheLocale) {
  // Copied into a string because a later setlocale call may overwrite the text it returned.
  const std::string before = std::setlocale(LC_ALL, nullptr);
  for (const char* locale : {"es_ES.UTF-8", "de_DE.UTF-8"}) {
    // A locale that is not installed is skipped. Both write a decimal comma, which must not get
    // into the texts.
    if (std::setlocale(LC_ALL, locale) == nullptr) continue;
    SCOPED_TRACE(locale);
    const std::optional<TypedViewpoint> typed = TypeViewpoint({2.5L, -1.25L, 3});
    ASSERT_TRUE(typed);
    EXPECT_EQ(typed->texts[0], "2.500");
    EXPECT_EQ(typed->point, (Point3{2.5L, -1.25L, 3}));
  }
  std::setlocale(LC_ALL, before.c_str());
}

TEST(TypeViewpoint, HasNoTextForAHugeOrNonFiniteCoordinate) {
  EXPECT_FALSE(TypeViewpoint({1e10L, 0, 0}));
  // The sign makes this ten characters, whereas the same number without it just fits.
  EXPECT_FALSE(TypeViewpoint({0, -123456789, 0}));
  EXPECT_FALSE(TypeViewpoint({0, 0, std::numeric_limits<Real>::quiet_NaN()}));
  EXPECT_FALSE(TypeViewpoint({std::numeric_limits<Real>::infinity(), 0, 0}));
}

}  // namespace
}  // namespace tremolas
