#pragma once

#include <cstdint>

namespace tremolas {

// Which edges of the visibility map a drawn point is tested against.
enum class LinesSide : std::uint8_t {
  kAbove,      // "Encima": upper edges
  kBelow,      // "Debajo": lower edges
  kBothSides,  // "Las dos caras": seen when either test passes, whichever side faces the viewer
};

}  // namespace tremolas
