#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "formula/error_code.h"
#include "shell/program_state.h"
#include "surface/surface_gallery.h"

namespace tremolas {

// The labels of the items of "Ejemplos ->": the gallery's, in its order.
[[nodiscard]] std::vector<std::string_view> ExampleLabels();

// The gallery's entry of an item of "Ejemplos ->"; none for another id.
[[nodiscard]] const GalleryEntry* ExampleOfItem(std::int16_t id);

// What the entry is, as the help, the manual and the README list it:
// "x = cos(u)*cos(v), y = sin(u)*cos(v), z = sin(v); u de 0 a 2*pi, v de -pi/2 a pi/2",
// or for a graph "z = x^2-y^2; x de -1 a 1, y de -1 a 1".
[[nodiscard]] std::string GalleryLine(const GalleryEntry& entry);

// Puts the entry in force as the state's surface, seen from the automatic
// viewpoint, as its dialog would take it typed: a graph's formula and
// rectangle, or a parametric surface's texts and the surface read from
// them. The code of the fault, should its texts be refused.
[[nodiscard]] ErrorCode TakeGalleryEntry(ProgramState& state, const GalleryEntry& entry);

}  // namespace tremolas
