#pragma once

#include <cstdint>

namespace tremolas {

// The tool in force: what a click on the surface does.
enum class ToolMode : std::uint8_t {
  kAsymptoticLines,
  kCurvatureLines,
  kGeodesic,
  kCoordinateLines,
  kCurvatureReadout,
};

}  // namespace tremolas
