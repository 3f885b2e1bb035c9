/*
 * Runs ParseFieldNumber over a table of texts and compares each result with the expected number,
 * or with nullopt where the text must be refused.
 */
#include "shell/field_number.h"

#include <gtest/gtest.h>

#include <optional>

namespace tremolas {
namespace {

TEST(ParseFieldNumber, TakesADecimalCommaAndAnExponent) {
  struct Case {
    const char* text;
    std::optional<Real> value;
  };
  // Range is handled unevenly: 1e-6000 is accepted as zero, while 1e99999 is refused. Comma and
  // point both mark decimals, but one number takes a single mark, so 1.000,5 has no value.
  const Case cases[] = {
      {"2,5", 2.5L},
      {"-0,75", -0.75L},
      {",5", 0.5L},
      {"2.5", 2.5L},
      {" +5", 5},
      {"_3", -3},
      {"1e-9", 1e-9L},
      {"1E-9", 1e-9L},
      {"2,5e3", 2500},
      {"-2.5E+3", -2500},
      {"1e4000", 1e4000L},
      {"1e-6000", 0},
      {"1,5,3", std::nullopt},
      {"1.000,5", std::nullopt},
      {"2,", std::nullopt},
      {"5.", std::nullopt},
      {"1e", std::nullopt},
      {"e5", std::nullopt},
      {"1e+", std::nullopt},
      {"1e5.5", std::nullopt},
      {"1 2e3", std::nullopt},
      {"1e99999", std::nullopt},
      {"", std::nullopt},
      {"abc", std::nullopt},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(ParseFieldNumber(c.text), c.value);
  }
}

}  // namespace
}  // namespace tremolas
