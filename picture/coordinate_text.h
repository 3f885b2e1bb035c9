#pragma once

#include <cstdint>
#include <string>

namespace tremolas {

// A coordinate of the picture in 256ths of a pixel as the vector files write
// it: a decimal number of pixels with at most three decimals (nearest, halves
// to even), without trailing zeros, so that whole pixels stay integers. Three
// decimals tell every 256th apart. Written digit by digit, never through the
// locale.
[[nodiscard]] std::string CoordinateText(std::int32_t units);
// The same text appended to `out`, for a file written coordinate by coordinate.
void AppendCoordinateText(std::string& out, std::int32_t units);

}  // namespace tremolas
