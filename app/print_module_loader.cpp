#include "app/print_module_loader.h"

#include <dlfcn.h>

#include <cstdio>
#include <filesystem>
#include <string>
#include <system_error>

#include "platform/print_module.h"

namespace tremolas {

std::unique_ptr<PrintSupport> LoadSystemPrintSupport() {
  std::error_code error;
  const std::filesystem::path programFolder = std::filesystem::read_symlink("/proc/self/exe", error).parent_path();
  std::string reason = "no se encuentra " + std::string(kPrintModuleFile);
  for (const std::filesystem::path& folder : {programFolder, programFolder / TREMOLAS_PRINT_MODULE_DIR}) {
    const std::filesystem::path module = folder / kPrintModuleFile;
    if (!std::filesystem::exists(module, error)) continue;
    // Loaded for the rest of the process: Qt is not made to be unloaded.
    void* handle = dlopen(module.c_str(), RTLD_NOW | RTLD_LOCAL);
    if (handle == nullptr) {
      reason = dlerror();
      continue;
    }
    if (const auto entry = reinterpret_cast<PrintModuleEntry>(dlsym(handle, kPrintModuleEntry))) {
      return std::unique_ptr<PrintSupport>(entry());
    }
    reason = module.string() + " no es el módulo de impresión";
  }
  std::fprintf(stderr, "tremolas-render: no se puede imprimir: %s\n", reason.c_str());
  return NoPrintSupport();
}

}  // namespace tremolas
