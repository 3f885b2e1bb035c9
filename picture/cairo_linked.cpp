#include "picture/cairo_drawing.h"

namespace tremolas {

const CairoFunctions* LinkedCairoFunctions() {
  static constexpr CairoFunctions kFunctions{&EncodePdf, &RenderSmoothPicture, &PaintSmoothLines};
  return &kFunctions;
}

namespace {
// A program that links the drawing through cairo draws with it from the start.
[[maybe_unused]] const bool kLinkedFunctionsUsed = (SetCairoFunctionsSource(&LinkedCairoFunctions), true);
}  // namespace

}  // namespace tremolas
