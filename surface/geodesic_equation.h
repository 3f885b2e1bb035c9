#pragma once

#include "surface/point3.h"

namespace tremolas {

struct SurfaceJet;

// The acceleration (u″, v″) of the geodesic through the jet's point with
// the parameter velocity w: u″ᵏ = -Γᵏᵢⱼ u′ⁱ u′ʲ, with the Christoffel
// symbols of the first fundamental form. Γᵢⱼ,ₖ = p_ij·p_k, so the sum
// Γᵢⱼ,ₖ u′ⁱ u′ʲ is a·p_k with a = p_uu u′² + 2 p_uv u′v′ + p_vv v′², and the
// inverse of the first form raises the index.
Vector2 GeodesicAccelerationOfJet(const SurfaceJet& jet, Vector2 w);

}  // namespace tremolas
