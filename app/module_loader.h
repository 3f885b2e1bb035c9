#pragma once

#include <filesystem>
#include <string>
#include <variant>
#include <vector>

#include "picture/module_stamp.h"

namespace tremolas {

// Finds the module file `file` installed with this program, beside it (its
// build folder) or where the installation puts the modules, loads it for the
// rest of the process and gives the address of its function `entry`; when it
// cannot, the reason, in Spanish.
[[nodiscard]] std::variant<void*, std::string> LoadModuleEntry(const char* file, const char* entry,
                                                               const ModuleInterface& interface);

// The folders a module is looked for in, in turn: the program's own and the
// installation's as seen from it; only the installation's absolute folder
// when the program's is not known as an absolute path, so that no module
// is ever taken from a folder relative to the current one.
[[nodiscard]] std::vector<std::filesystem::path> ModuleFolders(const std::filesystem::path& programFolder);

// Loads the module at `module`, an absolute path, once it is shown to be
// safe: a whole ELF file in a folder only its owner may write, owned (file
// and folder) by root or by the user running the program, whose stamp is
// `interface`'s. Gives the address of `entry`, or why it was refused.
[[nodiscard]] std::variant<void*, std::string> LoadCheckedModule(const std::filesystem::path& module, const char* entry,
                                                                 const ModuleInterface& interface);

}  // namespace tremolas
