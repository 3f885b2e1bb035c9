#pragma once

#include <cstdint>

#include "formula/formula.h"
#include "surface/surface_picture.h"

namespace tremolas {

// The surface the tools work on: the formula in force and the results of the
// last computation, with the last column that carries visibility data as the
// main window sees it (the client width minus 1).
struct ToolSurface {
  Formula& formula;
  SurfacePicture& picture;
  std::int32_t clientW;
};

}  // namespace tremolas
