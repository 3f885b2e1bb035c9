/*
 * Feeds seeded random formulas, domains, viewpoints and client sizes through the whole surface
 * computation and checks that it comes to an end. The sample, the view, the outline and the
 * drawing must follow in that order, since each step works on what the earlier ones stored in one
 * SurfacePicture. A formula that is not accepted, or a view whose proportion fails, leaves its run
 * early.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <random>
#include <string>

#include "recording_canvas.h"
#include "surface/graph_surface.h"
#include "surface/surface_drawing.h"
#include "surface/surface_picture.h"
#include "surface_fixture.h"

namespace tremolas {
namespace {

// A formula from a small grammar of the language.
std::string RandomFormula(std::mt19937& rng, int depth) {
  static const char* const kLeaves[] = {"x", "y", "2", "0.5", "pi"};
  static const char* const kFunctions[] = {"sin", "exp", "ln", "sqrt", "abs", "tan", "ch", "arcsin"};
  static const char* const kOperators[] = {"+", "-", "*", "/", "^"};
  std::uniform_int_distribution<int> pick(0, 9);
  // At depth 0 the choice is fixed at a leaf, which ends the recursion. Above that, 0 to 2 give a
  // leaf, 3 and 4 a function and 5 to 9 a binary operator.
  const int choice = depth <= 0 ? 0 : pick(rng);
  if (choice < 3) return kLeaves[rng() % std::size(kLeaves)];
  if (choice < 5)
    return std::string(kFunctions[rng() % std::size(kFunctions)]) + "(" + RandomFormula(rng, depth - 1) + ")";
  return "(" + RandomFormula(rng, depth - 1) + kOperators[rng() % std::size(kOperators)] +
         RandomFormula(rng, depth - 1) + ")";
}

Real LogUniform(std::mt19937& rng, Real low, Real high) {
  // Uniform in the logarithm, so from 1e-3 to 1e3 a value between 0.001 and 0.01 is as likely as
  // one between 100 and 1000. Both bounds must be positive.
  std::uniform_real_distribution<double> u(std::log(static_cast<double>(low)), std::log(static_cast<double>(high)));
  return std::exp(static_cast<Real>(u(rng)));
}

// Any accepted data either is refused as not showable or gives a picture
// whose every line lies in the 16-bit range, within a bounded number of
// evaluations of f.
TEST(RandomDataTest, EveryComputationEndsWithAPictureOrARefusal) {
  std::mt19937 rng(20240601);
  int drawn = 0;
  for (int run = 0; run < 300; ++run) {
    const std::string text = RandomFormula(rng, 3);
    Formula formula;
    if (formula.Read(text) != 0) continue;
    SurfaceInputs inputs;
    std::uniform_real_distribution<double> unit(-1, 1);
    const Real scale = LogUniform(rng, 1e-3L, 1e3L);
    inputs.centreX = scale * unit(rng);
    inputs.centreY = scale * unit(rng);
    inputs.sideX = LogUniform(rng, 1e-3L, 1e3L);
    inputs.sideY = LogUniform(rng, 1e-3L, 1e3L);
    inputs.autoViewpoint = rng() % 2 == 0;
    // With sides 2 and 1, x lies within 6 of the centre and z within 9 of zero, so the viewpoint
    // may also fall over the rectangle or below the surface.
    inputs.viewpoint = {inputs.centreX + 3 * inputs.sideX * unit(rng), inputs.centreY + 3 * inputs.sideY * unit(rng),
                        3 * (inputs.sideX + inputs.sideY) * unit(rng)};
    std::uniform_int_distribution<int> width(64, 3840);
    std::uniform_int_distribution<int> height(48, 2160);
    const ClientMetrics metrics = ClientMetrics::FromClientRect(
        {0, 0, static_cast<std::int16_t>(width(rng)), static_cast<std::int16_t>(height(rng))});

    SurfacePicture p;
    p.sample = SampleDomain(formula, inputs);
    p.view = ComputeViewSetup(formula, p.sample, ViewpointOf(p.sample, inputs), metrics);
    if (!p.view.proportionOk) continue;
    ASSERT_TRUE(std::isfinite(p.view.offU) && std::isfinite(p.view.offV) && std::isfinite(p.view.depthScale)) << text;
    OutlineHeights heights;
    ComputeOutline(formula, metrics, p, testing::TestWorkers(), heights);
    testing::RecordingCanvas canvas;
    GraphSurface graph(formula, p.sample);
    VisibleSegmentDrawer drawer(graph, p.view, p.map, canvas);
    DrawSurface(p.contour, drawer, SurfaceMode::kOpaque);
    ++drawn;
    // Far more than any surface needs, far less than an unbounded refinement.
    EXPECT_LT(formula.evaluationCount(), 20'000'000u) << text;
  }
  // Keeps the test from passing on skipped runs alone.
  EXPECT_GT(drawn, 50);
}

}  // namespace
}  // namespace tremolas
