/*
 * Calls the entry function of the print module and gives the caller ownership of the object it
 * returns.
 */
#include "app/print_module_loader.h"

#include <cstdio>
#include <string>
#include <variant>

#include "app/module_loader.h"
#include "platform/print_module.h"

namespace tremolas {

std::unique_ptr<PrintSupport> LoadSystemPrintSupport() {
  // Nothing is kept between calls: after a failure, another call looks for the module again and
  // repeats the message.
  const std::variant<void*, std::string> entry =
      LoadModuleEntry(kPrintModuleFile, kPrintModuleEntry, kPrintModuleInterface);
  if (void* const* address = std::get_if<void*>(&entry)) {
    return std::unique_ptr<PrintSupport>(reinterpret_cast<PrintModuleEntry>(*address)());
  }
  std::fprintf(stderr, "tremolas-render: no se puede imprimir: %s\n", std::get<std::string>(entry).c_str());
  return nullptr;
}

}  // namespace tremolas
