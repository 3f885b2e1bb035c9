#pragma once

#include <gtest/gtest.h>

#include <string_view>

#include "formula/formula.h"
#include "surface/client_metrics.h"
#include "surface/surface_inputs.h"
#include "surface/worker_pool.h"

namespace tremolas::testing {

inline constexpr ClientRect kDefaultClient{0, 0, 640, 452};

// The workers the tests compute with: several, so that every test runs the
// shared-out computation.
inline WorkerPool& TestWorkers() {
  static WorkerPool pool(4);
  return pool;
}

// Reads a formula that the test expects to be accepted.
inline Formula MakeFormula(std::string_view text) {
  Formula formula;
  EXPECT_EQ(formula.Read(text), 0) << text;
  return formula;
}

inline SurfaceInputs AutoInputs(Real cx, Real cy, Real sx, Real sy) {
  SurfaceInputs in;
  in.centreX = cx;
  in.centreY = cy;
  in.sideX = sx;
  in.sideY = sy;
  in.autoViewpoint = true;
  return in;
}

inline SurfaceInputs TypedInputs(Real cx, Real cy, Real sx, Real sy, Point3 viewpoint) {
  SurfaceInputs in = AutoInputs(cx, cy, sx, sy);
  in.autoViewpoint = false;
  in.viewpoint = viewpoint;
  return in;
}

}  // namespace tremolas::testing
