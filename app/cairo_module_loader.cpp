/*
 * Turns what LoadModuleEntry gives, an address or the text of a refusal, into cairo's function
 * table or null.
 */
#include "app/cairo_module_loader.h"

#include <cstdio>
#include <string>
#include <variant>

#include "app/module_loader.h"
#include "picture/cairo_module.h"

namespace tremolas {

const CairoFunctions* LoadedCairoFunctions() {
  // The initialiser runs once even when threads meet here, and a null result is kept like any
  // other: a failed load is not tried again.
  static const CairoFunctions* const functions = [] {
    const std::variant<void*, std::string> entry =
        LoadModuleEntry(kCairoModuleFile, kCairoModuleEntry, kCairoModuleInterface);
    if (void* const* address = std::get_if<void*>(&entry)) {
      return reinterpret_cast<CairoModuleEntry>(*address)();
    }
    std::fprintf(stderr, "tremolas-render: no se pueden dibujar PDF ni líneas suaves: %s\n",
                 std::get<std::string>(entry).c_str());
    return static_cast<const CairoFunctions*>(nullptr);
  }();
  return functions;
}

}  // namespace tremolas
