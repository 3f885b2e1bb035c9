#pragma once

#include "picture/cairo_module.h"

namespace tremolas {

// The drawing through cairo of a program that does not link cairo: the
// module that holds it, loaded when first asked for and kept. None without
// the module, after saying why on stderr once.
[[nodiscard]] const CairoFunctions* LoadedCairoFunctions();

}  // namespace tremolas
