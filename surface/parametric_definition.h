#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "formula/error_code.h"
#include "surface/parametric_surface.h"

namespace tremolas {

// A parametric surface as the user types it: three formulas in u and v and
// the ends of the intervals of u and of v, each a number or a constant
// formula ("0", "2*pi", "-pi/2").
struct ParametricDefinition {
  std::array<std::string, 3> formulas;  // x(u, v), y(u, v), z(u, v)
  std::string uFrom;
  std::string uTo;
  std::string vFrom;
  std::string vTo;

  bool operator==(const ParametricDefinition&) const = default;
};

// The fields of a definition, in the order they are read.
enum class ParametricField : std::uint8_t { kX, kY, kZ, kUFrom, kUTo, kVFrom, kVTo };

// Why a definition was refused: the first field at fault, the message code,
// and for a formula or an end where in its text the fault was found.
struct ParametricFault {
  ParametricField field = ParametricField::kX;
  ErrorCode code = error::kNone;
  std::size_t faultAt = 0;
};

// A definition read: the surface, or the fault that refused it.
struct ParametricReading {
  std::unique_ptr<ParametricSurface> surface;
  std::optional<ParametricFault> fault;
};

// Reads the fields in order and makes the surface, with its edges' joins
// found. Each formula gets the formula language's own refusals (an "x" or a
// "y" is an unknown name in it), each end those of a constant formula, and
// an interval whose first end is not below its second is refused with
// error::kEmptyInterval on its second end (one whose length is beyond the
// range with error::kBadFieldNumber there).
[[nodiscard]] ParametricReading ReadParametricDefinition(const ParametricDefinition& definition);

}  // namespace tremolas
