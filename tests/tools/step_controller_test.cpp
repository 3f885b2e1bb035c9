#include "tools/step_controller.h"

#include <gtest/gtest.h>

#include "tool_fixture.h"

namespace tremolas {
namespace {

using testing::ComputedSurface;
using testing::LoggingPen;

// A rule whose every attempt is accepted and moves nothing: only the count of
// steps can end its passes.
struct StandingStill {
  struct State : TraceProgress {};
  static constexpr StepControl kControl{
      .tolerance = 1, .errorFloor = 0, .errorWeight = 1, .lengthLimit = 4, .stopFloor = 0};

  bool Stages(State& /*state*/, Real /*h*/) const { return true; }
  [[nodiscard]] Real Error(const State& /*state*/, Real /*h*/) const { return 0; }
  Vector2 Advance(State& /*state*/) const { return {}; }
  [[nodiscard]] DenseStep Drawn(const State& before, const State& /*after*/) const { return {before.p, 0, {}, {}, {}}; }
  void CrossSeam(State& /*state*/, const SeamCrossing& /*crossing*/) const {}
};

TEST(TracePass, APassThatMakesNoProgressEndsAfterTheMostSteps) {
  ComputedSurface surface("x*y");
  LoggingPen pen(surface);
  StandingStill::State state;
  state.p = {0.1L, 0.2L};
  state.sumSides = surface.picture.sample.sumSides;
  state.hTrial = 0.01L;
  pen.pen.BeginPass({CurveTool::kGeodesic}, state.p);
  TracePass(StandingStill{}, surface.picture.sample, surface.graph().domain(), pen.pen, state);
  ASSERT_EQ(pen.log.size(), 1u);
  // The start, then one piece per step.
  EXPECT_EQ(pen.log[0].points.size(), static_cast<std::size_t>(kMostSteps) + 1);
  EXPECT_EQ(state.p.x, 0.1L);
}

}  // namespace
}  // namespace tremolas
