#pragma once

#include <cstdint>

#include "picture/picture.h"
#include "picture/tile_changes.h"

namespace tremolas {

// Marks in `tiles` every pixel that the picture drawn smooth onto a canvas
// `scale` times the client size, at `pixelRatio` (RenderSmoothPicture),
// may leave other than white: its lines with their soft edges, the caption
// with what its letters may spill beyond their cells.
void MarkSmoothFootprint(const Picture& picture, std::int32_t scale, std::int32_t pixelRatio, TileChanges& tiles);

}  // namespace tremolas
