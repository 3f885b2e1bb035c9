#pragma once

#include "surface/contour_list.h"
#include "surface/corner_points.h"
#include "surface/domain_sample.h"
#include "surface/tracing_parameters.h"
#include "surface/view_setup.h"
#include "surface/visibility_map.h"

namespace tremolas {

// Everything one computation of the picture produces, stage by stage:
//   sample   = SampleDomain(formula, inputs);
//   view     = ComputeViewSetup(formula, sample, metrics);   // stop unless view.proportionOk
//   corners  = ComputeCornerPoints(formula, sample, view);
//   tracing  = ExtractContour(formula, sample, view, metrics, map, contour);
//   AddBorderSegments(formula, sample, view, tracing, contour);
//   BuildVisibilityMap(contour, map);
// then DrawSurface through a VisibleSegmentDrawer. The map keeps its storage
// from one computation to the next.
struct SurfacePicture {
  DomainSample sample;
  ViewSetup view;
  CornerPoints corners;
  TracingParameters tracing;
  ContourList contour;
  VisibilityMap map;
};

}  // namespace tremolas
