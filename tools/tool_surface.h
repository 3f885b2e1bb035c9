#pragma once

#include <cstdint>

#include "surface/surface.h"
#include "surface/surface_picture.h"

namespace tremolas {

// The surface the tools work on: the surface in force and the results of
// the last computation, with the last column that carries visibility data
// as the main window sees it (the client width minus 1). The picture's
// domain sample measures the surface's parameter rectangle.
struct ToolSurface {
  Surface& surface;
  SurfacePicture& picture;
  std::int32_t clientW;
};

}  // namespace tremolas
