#pragma once

#include <string>
#include <variant>

namespace tremolas {

// Finds the module file `file` installed with this program, beside it (its
// build folder) or where the installation puts the modules, loads it for the
// rest of the process and gives the address of its function `entry`; when it
// cannot, the reason, in Spanish.
[[nodiscard]] std::variant<void*, std::string> LoadModuleEntry(const char* file, const char* entry);

}  // namespace tremolas
