#pragma once

#include <cstdint>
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

// Puts the entry in force as the state's surface, seen from the automatic
// viewpoint, as its dialog would take it typed: a graph's formula and
// rectangle, or a parametric surface's texts and the surface read from
// them. The code of the fault, should its texts be refused.
[[nodiscard]] ErrorCode TakeGalleryEntry(ProgramState& state, const GalleryEntry& entry);

}  // namespace tremolas
