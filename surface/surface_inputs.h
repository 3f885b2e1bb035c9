#pragma once

#include "surface/point3.h"

namespace tremolas {

// The accepted data of one computation: the domain rectangle and the viewpoint.
struct SurfaceInputs {
  Real centreX = 0;
  Real centreY = 0;
  Real sideX = 0;    // > 0
  Real sideY = 0;    // > 0
  Point3 viewpoint;  // used when autoViewpoint is false
  bool autoViewpoint = true;
};

}  // namespace tremolas
