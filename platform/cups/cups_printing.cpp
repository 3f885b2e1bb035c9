/*
 * Prints a picture as a PDF, either into a file or as a CUPS job. PrintThroughCups picks the
 * route: with a file name it encodes and writes without asking CUPS, otherwise it looks up the
 * destination, settles the paper, encodes the page for it and submits the bytes. CupsDestination
 * owns the CUPS handles during that work, and CupsOnlyPrintSupport offers the same functions
 * through the PrintSupport interface.
 */
#include "platform/cups/cups_printing.h"

#include <cups/cups.h>

#include <string>
#include <vector>

#include "picture/atomic_file.h"

namespace tremolas {
namespace {

// An inch is 72 points or 2540 hundredths of a millimetre, the unit of CUPS media sizes: 21000
// becomes about 595.28 points.
constexpr long double kPointsPerHundredthOfMillimetre = 72.0L / 2540.0L;
// The paper where the printer says none: A4, with a quarter-inch margin.
constexpr PaperSheet kFallbackPaper{595.28L, 841.89L, 18, 18, 18, 18};

// A destination of CUPS with its information, released together.
class CupsDestination {
 public:
  // A null name asks CUPS for the default destination. The information is fetched only for a
  // destination that was found, and may itself be null.
  explicit CupsDestination(const char* name) : dest_(cupsGetNamedDest(CUPS_HTTP_DEFAULT, name, nullptr)) {
    if (dest_ != nullptr) info_ = cupsCopyDestInfo(CUPS_HTTP_DEFAULT, dest_);
  }
  ~CupsDestination() {
    if (info_ != nullptr) cupsFreeDestInfo(info_);
    if (dest_ != nullptr) cupsFreeDests(1, dest_);
  }
  // A copy would free the same CUPS handles a second time.
  CupsDestination(const CupsDestination&) = delete;
  CupsDestination& operator=(const CupsDestination&) = delete;

  [[nodiscard]] bool Found() const { return dest_ != nullptr; }
  [[nodiscard]] std::string Name() const { return dest_->name; }

  // The printer's default paper and its margins.
  [[nodiscard]] std::pair<std::string, PaperSheet> DefaultPaper() const {
    cups_size_t size{};
    if (info_ == nullptr || !cupsGetDestMediaDefault(CUPS_HTTP_DEFAULT, dest_, info_, 0, &size) || size.width <= 0 ||
        size.length <= 0) {
      // The media name stays empty with the fallback paper, so Submit then sends no media option
      // and the printer's own setting applies.
      return {{}, kFallbackPaper};
    }
    const auto points = [](int hundredths) { return hundredths * kPointsPerHundredthOfMillimetre; };
    return {size.media,
            {points(size.width), points(size.length), points(size.left), points(size.top), points(size.right),
             points(size.bottom)}};
  }

  // Hands the document to CUPS as a job of one PDF document.
  [[nodiscard]] bool Submit(const std::vector<std::uint8_t>& pdf, std::string_view documentName,
                            const PrintDestination& destination) {
    // CUPS wants a null-terminated string, which a string_view does not promise.
    const std::string title(documentName);
    cups_option_t* options = nullptr;
    int optionCount = 0;
    if (destination.copies > 1) {
      optionCount = cupsAddOption(CUPS_COPIES, std::to_string(destination.copies).c_str(), optionCount, &options);
    }
    if (!destination.media.empty()) {
      optionCount = cupsAddOption(CUPS_MEDIA, destination.media.c_str(), optionCount, &options);
    }
    int job = 0;
    // The IPP success codes are the lowest ones, up to OK_CONFLICTING. Each later step runs only
    // while accepted still holds, so a failure skips the rest of the sending.
    bool accepted = cupsCreateDestJob(CUPS_HTTP_DEFAULT, dest_, info_, &job, title.c_str(), optionCount, options) <=
                        IPP_STATUS_OK_CONFLICTING &&
                    job > 0;
    accepted = accepted && cupsStartDestDocument(CUPS_HTTP_DEFAULT, dest_, info_, job, title.c_str(), CUPS_FORMAT_PDF,
                                                 0, nullptr, 1) == HTTP_STATUS_CONTINUE;
    accepted = accepted && cupsWriteRequestData(CUPS_HTTP_DEFAULT, reinterpret_cast<const char*>(pdf.data()),
                                                pdf.size()) == HTTP_STATUS_CONTINUE;
    // A started document is always finished, so that the connection is free again.
    if (job > 0)
      accepted = cupsFinishDestDocument(CUPS_HTTP_DEFAULT, dest_, info_) <= IPP_STATUS_OK_CONFLICTING && accepted;
    // The job exists from the first step on, so a failure while sending the document has to
    // withdraw it.
    if (!accepted && job > 0) cupsCancelDestJob(CUPS_HTTP_DEFAULT, dest_, job);
    cupsFreeOptions(optionCount, options);
    return accepted;
  }

 private:
  cups_dest_t* dest_;
  cups_dinfo_t* info_ = nullptr;
};

class CupsOnlyPrintSupport final : public PrintSupport {
 public:
  std::optional<PrintDestination> DefaultPrinter() override { return CupsDefaultPrinter(); }
  std::optional<PrintDestination> ChoosePrinter() override { return std::nullopt; }
  bool Print(const Picture& picture, ClientSize size, const PrintDestination& destination,
             std::string_view documentName) override {
    return PrintThroughCups(picture, size, destination, documentName);
  }
};

}  // namespace

std::optional<PrintDestination> CupsDefaultPrinter() {
  const CupsDestination dest(nullptr);
  if (!dest.Found()) return std::nullopt;
  // Fills in the name alone; PrintThroughCups looks up the paper when the destination carries
  // none.
  return PrintDestination{.printer = dest.Name()};
}

bool PrintThroughCups(const Picture& picture, ClientSize size, const PrintDestination& destination,
                      std::string_view documentName) {
  // Copies, media and printer play no part on this route.
  if (!destination.file.empty()) {
    const std::vector<std::uint8_t> pdf = EncodePrintPdf(picture, size, destination.paper.value_or(kFallbackPaper));
    return !pdf.empty() && WriteFileReplacing(destination.file, pdf);
  }
  CupsDestination dest(destination.printer.c_str());
  if (!dest.Found()) return false;
  PrintDestination job = destination;
  // Media and paper are replaced together, so that the page size of the PDF and the media option
  // of the job agree. A caller's own paper keeps the caller's media.
  if (!job.paper) std::tie(job.media, job.paper) = dest.DefaultPaper();
  const std::vector<std::uint8_t> pdf = EncodePrintPdf(picture, size, *job.paper);
  // An empty PDF counts as a failed encoding and nothing is submitted.
  return !pdf.empty() && dest.Submit(pdf, documentName, job);
}

std::unique_ptr<PrintSupport> CupsPrintSupport() { return std::make_unique<CupsOnlyPrintSupport>(); }

}  // namespace tremolas
