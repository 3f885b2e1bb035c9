#include "platform/print_support.h"

namespace tremolas {
namespace {

// A system without print support: no printer.
class NullPrintSupport final : public PrintSupport {
 public:
  std::unique_ptr<PrintJob> StartDefaultPrinterJob(std::string_view) override { return nullptr; }
};

}  // namespace

std::unique_ptr<PrintSupport> NoPrintSupport() { return std::make_unique<NullPrintSupport>(); }

}  // namespace tremolas
