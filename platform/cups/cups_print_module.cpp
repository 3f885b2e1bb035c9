/*
 * Exports, under unmangled C names, a factory for the CUPS print support and the module's stamp.
 */
#include "platform/cups/cups_printing.h"
#include "platform/print_module.h"

extern "C" [[gnu::visibility("default")]] tremolas::PrintSupport* tremolas_new_print_support() {
  // Ownership passes to the caller.
  return tremolas::CupsPrintSupport().release();
}

extern "C" [[gnu::visibility("default")]] std::uint64_t tremolas_print_stamp() {
  return tremolas::kPrintModuleInterface.stamp;
}
