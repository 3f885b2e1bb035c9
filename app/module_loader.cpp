/*
 * Looks for a module in two folders in turn and returns the entry's address from the first one
 * that yields it, or else the text of the last failure.
 */
#include "app/module_loader.h"

#include <dlfcn.h>

#include <filesystem>
#include <system_error>

namespace tremolas {

std::variant<void*, std::string> LoadModuleEntry(const char* file, const char* entry) {
  std::error_code error;
  const std::filesystem::path programFolder = std::filesystem::read_symlink("/proc/self/exe", error).parent_path();
  std::string reason = "no se encuentra " + std::string(file);
  for (const std::filesystem::path& folder : {programFolder, programFolder / TREMOLAS_MODULE_DIR}) {
    const std::filesystem::path module = folder / file;
    if (!std::filesystem::exists(module, error)) continue;
    // Never unloaded: the libraries a module brings (cairo, fontconfig, CUPS)
    // are not made to be.
    void* handle = dlopen(module.c_str(), RTLD_NOW | RTLD_LOCAL);
    if (handle == nullptr) {
      // dlerror's text is copied at once, since a later dl call may replace it. A folder without
      // the file leaves this reason standing.
      reason = dlerror();
      continue;
    }
    if (void* address = dlsym(handle, entry)) return address;
    reason = module.string() + " no es el módulo que se esperaba";
  }
  return reason;
}

}  // namespace tremolas
