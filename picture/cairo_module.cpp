/*
 * Exports, under an unmangled C name, one constant table of the cairo drawing functions.
 */
#include "picture/cairo_module.h"

extern "C" [[gnu::visibility("default")]] const tremolas::CairoFunctions* tremolas_cairo_functions() {
  static constexpr tremolas::CairoFunctions kFunctions{&tremolas::EncodePdf, &tremolas::RenderSmoothPicture};
  return &kFunctions;
}
