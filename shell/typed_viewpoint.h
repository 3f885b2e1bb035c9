#pragma once

#include <array>
#include <optional>
#include <string>

#include "surface/point3.h"

namespace tremolas {

// A viewpoint as the data-entry dialog holds a typed one: the texts of its
// three fields, and the point they convert to.
struct TypedViewpoint {
  std::array<std::string, 3> texts;
  Point3 point;
};

// The viewpoint nearest to p that the dialog's fields can hold: each
// coordinate with as many decimals (up to 3) as its kept text of 9
// characters has room for. None when a coordinate has no such text.
[[nodiscard]] std::optional<TypedViewpoint> TypeViewpoint(const Point3& p);

}  // namespace tremolas
