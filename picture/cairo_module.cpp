/*
 * Exports the linked drawing functions and their interface stamp under unmangled names, for lookup
 * at run time.
 */
#include "picture/cairo_module.h"

extern "C" [[gnu::visibility("default")]] const tremolas::CairoFunctions* tremolas_cairo_functions() {
  return tremolas::LinkedCairoFunctions();
}

extern "C" [[gnu::visibility("default")]] std::uint64_t tremolas_cairo_stamp() {
  return tremolas::kCairoModuleInterface.stamp;
}
