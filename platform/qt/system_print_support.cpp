#include <QGuiApplication>
#include <array>

#include "platform/print_module.h"
#include "platform/qt/qt_print_support.h"

namespace tremolas {
namespace {

// Qt's print support for a program with no window: it brings its own
// application on the offscreen platform when the process has none.
class StandalonePrintSupport final : public PrintSupport {
 public:
  StandalonePrintSupport() {
    if (!QCoreApplication::instance()) application_ = std::make_unique<QGuiApplication>(argc_, arguments_.data());
  }

  std::unique_ptr<PrintJob> StartDefaultPrinterJob(std::string_view documentName) override {
    return support_.StartDefaultPrinterJob(documentName);
  }

 private:
  char name_[16] = "tremolas-render";
  char platformOption_[10] = "-platform";
  char platform_[10] = "offscreen";
  std::array<char*, 4> arguments_{name_, platformOption_, platform_, nullptr};
  int argc_ = 3;
  std::unique_ptr<QGuiApplication> application_;
  QtPrintSupport support_;
};

}  // namespace
}  // namespace tremolas

extern "C" [[gnu::visibility("default")]] tremolas::PrintSupport* tremolas_new_print_support() {
  return new tremolas::StandalonePrintSupport();
}
