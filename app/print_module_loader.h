#pragma once

#include <memory>

#include "platform/print_support.h"

namespace tremolas {

// The system's print support from its module, beside this program (its
// build folder) or where the installation puts it. Without the module,
// none, after saying why on stderr.
[[nodiscard]] std::unique_ptr<PrintSupport> LoadSystemPrintSupport();

}  // namespace tremolas
