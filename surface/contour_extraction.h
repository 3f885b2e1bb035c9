#pragma once

#include "formula/formula.h"
#include "surface/client_metrics.h"
#include "surface/contour_list.h"
#include "surface/domain_sample.h"
#include "surface/tracing_parameters.h"
#include "surface/view_setup.h"
#include "surface/visibility_map.h"
#include "surface/worker_pool.h"

namespace tremolas {

// Empties the list and the visibility map, then traces the apparent contour
// over the whole domain: block by block, cell by cell, refining cells where G
// changes sign and is far from linear. Returns the tracing parameters used,
// whose finite-difference steps serve the local-geometry tools afterwards.
// The evaluations are shared out among the pool's workers; the list is the
// same whatever their number.
TracingParameters ExtractContour(Formula& formula, const DomainSample& sample, const ViewSetup& view,
                                 const ClientMetrics& metrics, VisibilityMap& map, ContourList& list,
                                 WorkerPool& pool);

// Appends the four sides of the domain, each cut into 40·(blocksX + blocksY)
// pieces, evaluated by the pool's workers.
void AddBorderSegments(Formula& formula, const DomainSample& sample, const ViewSetup& view,
                       const TracingParameters& tracing, ContourList& list, WorkerPool& pool);

}  // namespace tremolas
