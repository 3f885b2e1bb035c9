/*
 * Takes the first gallery entry whose variant holds a parametric surface; without one, the
 * definition returned is value-initialised.
 */
#include "shell/program_state.h"

#include <variant>

#include "surface/surface_gallery.h"

namespace tremolas {

ParametricDefinition DefaultParametricTexts() {
  for (const GalleryEntry& entry : SurfaceGallery()) {
    if (const auto* parametric = std::get_if<GalleryParametric>(&entry.surface)) return parametric->Definition();
  }
  return {};
}

}  // namespace tremolas
