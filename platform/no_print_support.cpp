#include "platform/print_support.h"

namespace tremolas {
namespace {

// A system without print support: no printer, no PDF writer.
class NullPrintSupport final : public PrintSupport {
 public:
  std::unique_ptr<PrintJob> StartDefaultPrinterJob(std::string_view) override { return nullptr; }
  bool WritePdfFile(const Picture&, ClientSize, const std::filesystem::path&) override { return false; }
};

}  // namespace

std::unique_ptr<PrintSupport> NoPrintSupport() { return std::make_unique<NullPrintSupport>(); }

}  // namespace tremolas
