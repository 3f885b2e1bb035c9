#pragma once

#include <cstdint>

namespace tremolas {

// The kind of surface in force: the graph z = f(x, y) of a formula over a
// rectangle, or a surface p(u, v) given by three formulas over intervals of
// u and v.
enum class SurfaceKind : std::uint8_t { kGraph, kParametric };

}  // namespace tremolas
