#pragma once

#include <array>
#include <span>
#include <string_view>
#include <variant>

#include "formula/real.h"
#include "surface/parametric_definition.h"

namespace tremolas {

// A graph z = f(x, y) of the gallery over the rectangle of its centre and
// sides, seen from the automatic viewpoint.
struct GalleryGraph {
  std::string_view formula;
  Real centreX = 0;
  Real centreY = 0;
  Real sideX = 0;
  Real sideY = 0;
};

// A parametric surface of the gallery as it would be typed, seen from the
// automatic viewpoint.
struct GalleryParametric {
  std::array<std::string_view, 3> formulas;  // x(u, v), y(u, v), z(u, v)
  std::string_view uFrom;
  std::string_view uTo;
  std::string_view vFrom;
  std::string_view vTo;

  [[nodiscard]] ParametricDefinition Definition() const;
};

// One classic surface the program draws at once.
struct GalleryEntry {
  std::string_view name;   // its name on the command line: "toro"
  std::string_view label;  // its entry in the menu "Ejemplos": "Toro"
  std::variant<GalleryGraph, GalleryParametric> surface;
};

// The gallery, in the order of its menu.
[[nodiscard]] std::span<const GalleryEntry> SurfaceGallery();

// The entry of that command-line name, or nullptr.
[[nodiscard]] const GalleryEntry* FindGalleryEntry(std::string_view name);

}  // namespace tremolas
