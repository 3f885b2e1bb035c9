#pragma once

#include <cstdint>

namespace tremolas {

// Which edges of the visibility map a drawn point is tested against.
enum class LinesSide : std::uint8_t {
  kAbove,  // "Encima": upper edges
  kBelow,  // "Debajo": lower edges
};

}  // namespace tremolas
