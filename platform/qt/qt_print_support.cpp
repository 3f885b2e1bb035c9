#include "platform/qt/qt_print_support.h"

#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QPrinter>
#include <QPrinterInfo>
#include <QScreen>
#include <algorithm>

#include "picture/png_writer.h"
#include "platform/qt/qt_text.h"

namespace tremolas {
namespace {

// The resolution assumed where no screen tells its own.
constexpr qreal kDefaultScreenDotsPerInch = 96;

// Device pixels per inch of the screen the picture was drawn for.
qreal ScreenDotsPerInch() {
  const QScreen* screen = QGuiApplication::primaryScreen();
  if (!screen) return kDefaultScreenDotsPerInch;
  return screen->logicalDotsPerInch() * screen->devicePixelRatio();
}

// The picture as the screen shows it.
QImage ScreenImage(const Picture& picture, ClientSize size) {
  const PixelCanvas canvas = RenderPicture(picture, size);
  const ClientSize drawn = canvas.Size();
  return QImage(canvas.Rgbx().data(), drawn.width, drawn.height, drawn.width * PixelCanvas::kBytesPerPixel,
                QImage::Format_RGBX8888)
      .copy();
}

// The printer is opened with the first page, whose orientation follows the
// picture's: a picture wider than tall is printed across the page.
class QtPrintJob final : public PrintJob {
 public:
  QtPrintJob(const QPrinterInfo& printer, std::string_view documentName)
      : printer_(printer, QPrinter::HighResolution) {
    printer_.setDocName(ToQString(documentName));
    printer_.setCreator("Tremolas");
  }

  void PrintPage(const Picture& picture, ClientSize size) override {
    const QImage image = ScreenImage(picture, size);
    if (image.isNull() || failed_) return;
    if (painter_.isActive()) {
      printer_.newPage();
    } else {
      printer_.setPageOrientation(image.width() > image.height() ? QPageLayout::Landscape : QPageLayout::Portrait);
      failed_ = !painter_.begin(&printer_);
      if (failed_) return;
    }
    // One screen pixel covers as much paper as it covers screen, unless the
    // picture would not fit the printable area.
    const qreal scale = std::min({printer_.resolution() / ScreenDotsPerInch(),
                                  qreal(printer_.width()) / image.width(), qreal(printer_.height()) / image.height()});
    painter_.drawImage(QRectF(0, 0, image.width() * scale, image.height() * scale), image);
  }

  bool Finish() override {
    if (failed_ || !painter_.isActive()) return false;
    return painter_.end() && printer_.printerState() != QPrinter::Error;
  }

 private:
  QPrinter printer_;
  QPainter painter_;
  bool failed_ = false;
};

}  // namespace

std::unique_ptr<PrintJob> QtPrintSupport::StartDefaultPrinterJob(std::string_view documentName) {
  const QPrinterInfo printer = QPrinterInfo::defaultPrinter();
  if (printer.isNull()) return nullptr;
  return std::make_unique<QtPrintJob>(printer, documentName);
}

}  // namespace tremolas
