#pragma once

#include <array>

namespace tremolas {

// Corner k and edge k of a cell run counter-clockwise in the parameter plane;
// edge k goes from corner k to corner k + 1 (cyclically). Indices are 0..3.
inline constexpr std::array<std::array<int, 2>, 4> kCornerOffset = {{{0, 0}, {1, 0}, {1, 1}, {0, 1}}};
inline constexpr std::array<std::array<int, 2>, 4> kEdgeDir = {{{1, 0}, {0, 1}, {-1, 0}, {0, -1}}};

constexpr int NextCorner(int k) { return (k + 1) % 4; }

}  // namespace tremolas
