#pragma once

#include "surface/domain_sample.h"
#include "surface/parameter_domain.h"
#include "surface/point3.h"
#include "tools/curve_pen.h"

namespace tremolas {

// Signed distance of p from the edges of the domain rectangle that end a
// curve (EndsCurves: its borders, and collapsed edges that are no poles):
// positive inside, 0 on one, negative beyond. A curve goes on across a seam
// or over a pole, so those edges bound nothing; with seams all round the
// distance is infinite.
Real DomainEdgeDistance(const DomainSample& sample, const ParameterDomain& domain, Vector2 p);

// One accepted Runge-Kutta step of a tracer, as its dense output sees it:
// point(θ) = start + h·(b1(θ)·v1 + b2(θ)·v2 + b3(θ)·v3) for 0 <= θ <= 1.
struct DenseStep {
  Vector2 start;
  Real h;
  Vector2 v1;
  Vector2 v2;
  Vector2 v3;

  Vector2 At(Real theta) const;
};

// Draws one step as 50 pieces per unit of its relative length plus one, on
// the surface (the pen lifts each end). When the step has left the
// rectangle (edgeAfter < 0) the last piece ends where the linearly
// interpolated edge distance is 0, and the result is false: the trace is to
// end. A step whose length is not finite
// draws nothing and ends the trace too.
bool DrawTracedStep(CurvePen& pen, const DenseStep& step, Real relLen, Real edgeBefore, Real edgeAfter);

}  // namespace tremolas
