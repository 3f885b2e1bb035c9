/*
 * Checks that KeptHeights::Sample answers with its kept sample when nothing but the viewpoint
 * differs, and evaluates again when the formula, a constant, the centre or a side differs. The
 * expected values come from SampleAnew, which reads the text into a Formula of its own, so its
 * evaluations and overflows stay out of the counters of the formula under test.
 */
#include "surface/kept_heights.h"

#include <gtest/gtest.h>

#include <string>

#include "formula/formula.h"

namespace tremolas {
namespace {

Formula Read(const std::string& text) {
  Formula f;
  EXPECT_EQ(f.Read(text), 0) << text;
  return f;
}

constexpr SurfaceInputs kTyped{0, 0, 1.5L, 1.5L, {4, -3, 2}, false};

// The sample a fresh sampling gives, with the overflows it counts.
struct Fresh {
  DomainSample sample;
  std::int32_t overflows;
};
Fresh SampleAnew(const std::string& text, const SurfaceInputs& inputs) {
  Formula f = Read(text);
  const DomainSample sample = SampleDomain(f, inputs);
  return {sample, f.overflowCount()};
}

TEST(KeptHeights, AnotherViewpointTakesTheKeptSampleWithTheOverflowsSamplingAnewCounts) {
  // The second formula overflows in its exponential at some samples.
  for (const char* text : {"sin(3*x)*cos(2*y)", "exp(900*x)+y"}) {
    SCOPED_TRACE(text);
    Formula f = Read(text);
    KeptHeights kept;
    (void)kept.Sample(f, kTyped);
    for (const SurfaceInputs& inputs :
         {SurfaceInputs{0, 0, 1.5L, 1.5L, {-5, 1, 3}, false}, SurfaceInputs{0, 0, 1.5L, 1.5L, {}, true}, kTyped}) {
      // The counter still holds the overflows of the sampling before, so without this reset the
      // comparison with a fresh count would fail for the formula that overflows.
      f.ResetOverflowCount();
      const std::uint64_t before = f.evaluationCount();
      const DomainSample sample = kept.Sample(f, inputs);
      EXPECT_EQ(f.evaluationCount(), before) << "nothing evaluated again";
      const Fresh fresh = SampleAnew(text, inputs);
      EXPECT_EQ(sample, fresh.sample);
      EXPECT_EQ(f.overflowCount(), fresh.overflows);
    }
  }
}

TEST(KeptHeights, AnotherFormulaConstantOrRectangleSamplesAnew) {
  struct Case {
    const char* what;
    const char* formula;
    SurfaceInputs inputs;
  };
  // Each case differs from the first sampling in one respect; the second keeps the formula's shape
  // and changes the constant 2 to 3.
  const Case cases[] = {
      {"another formula", "x*y+y", kTyped},
      {"another constant", "x*y*3", kTyped},
      {"another centre", "x*y*2", {0.5L, 0, 1.5L, 1.5L, {4, -3, 2}, false}},
      {"another side", "x*y*2", {0, 0, 1.5L, 1, {4, -3, 2}, false}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Formula first = Read("x*y*2");
    KeptHeights kept;
    (void)kept.Sample(first, kTyped);
    // A new Formula with its own evaluation counter, so a count above zero cannot stem from the
    // first sampling.
    Formula f = Read(c.formula);
    EXPECT_EQ(kept.Sample(f, c.inputs), SampleAnew(c.formula, c.inputs).sample);
    EXPECT_GT(f.evaluationCount(), 0u);
  }
}

}  // namespace
}  // namespace tremolas
