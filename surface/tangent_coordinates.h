#pragma once

#include "surface/point3.h"

namespace tremolas {

// The coordinates (a, b) of the tangent vector a·p_u + b·p_v nearest r: the
// first fundamental form's equations E a + F b = r·p_u, F a + G b = r·p_v,
// solved by Cramer's rule.
Vector2 TangentCoordinates(const Point3& pu, const Point3& pv, const Point3& r);

}  // namespace tremolas
