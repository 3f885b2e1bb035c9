#pragma once

#include "picture/client_size.h"
#include "picture/picture.h"
#include "picture/vector_device.h"

namespace tremolas {

// Plays the picture onto a vector device: consecutive lines of one pen and
// mode that join end to start become one stroke; lines of no length, and
// lines in the Nop mode, are left out, as the screen leaves them.
void ReplayOnto(const Picture& picture, ClientSize size, VectorDevice& device);

// The lines of text the picture holds and the cells of the widest, as the
// canvas font shows them.
[[nodiscard]] CaptionExtent CaptionExtentOf(const Picture& picture);

}  // namespace tremolas
