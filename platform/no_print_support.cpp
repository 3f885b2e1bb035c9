/*
 * Stands in where printing is unavailable: the factory hands its caller an object that holds no
 * state and turns down every request.
 */
#include "platform/print_support.h"

namespace tremolas {
namespace {

// A system without print support: no printer.
class NullPrintSupport final : public PrintSupport {
 public:
  std::optional<PrintDestination> DefaultPrinter() override { return std::nullopt; }
  std::optional<PrintDestination> ChoosePrinter() override { return std::nullopt; }
  // The destination is not looked at, so a PDF file is refused too.
  bool Print(const Picture&, ClientSize, const PrintDestination&, std::string_view) override { return false; }
};

}  // namespace

std::unique_ptr<PrintSupport> NoPrintSupport() { return std::make_unique<NullPrintSupport>(); }

}  // namespace tremolas
