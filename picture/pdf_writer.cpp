/*
 * Turns a picture into the bytes of a one-page PDF held in memory. Both encoders take a page size
 * and a placement from a PaperLayout, one using the layout's own page, the other centring that
 * page on a printer's sheet. RenderPage then replays the picture onto a cairo device while cairo
 * hands its output piece by piece to AppendBytes, and blanks the page's transparency group once
 * the document is finished.
 */
#include "picture/pdf_writer.h"

#include <cairo-pdf.h>

#include <algorithm>
#include <memory>
#include <new>
#include <string>
#include <string_view>
#include <utility>

#include "picture/cairo_device.h"
#include "picture/paper_layout.h"
#include "picture/vector_replay.h"

namespace tremolas {
namespace {

// Sizes are in points. The title is a view, so the caller's text must live until the page is
// rendered.
struct PdfPage {
  long double width;
  long double height;
  CairoPlacement placement;
  std::string_view title;
};

// Called by cairo, through which no exception may pass.
cairo_status_t AppendBytes(void* closure, const unsigned char* data, unsigned int length) {
  auto& bytes = *static_cast<std::vector<std::uint8_t>*>(closure);
  try {
    bytes.insert(bytes.end(), data, data + length);
  } catch (const std::bad_alloc&) {
    // cairo keeps this status as an error of the surface, where RenderPage finds it after
    // finishing.
    return CAIRO_STATUS_NO_MEMORY;
  }
  return CAIRO_STATUS_SUCCESS;
}

// Blanks, in place, the transparency group that cairo gives every page:
// the picture is opaque, and Ghostscript, which turns PDF into PostScript
// on the way to many printers, draws a page with such a group as one image
// at the printer's resolution. Blanks keep the offsets of the cross-reference
// table.
void BlankPageGroups(std::vector<std::uint8_t>& bytes) {
  const std::string_view text(reinterpret_cast<const char*>(bytes.data()), bytes.size());
  constexpr std::string_view kGroup = "/Group <<";
  for (std::size_t at = text.find(kGroup); at != std::string_view::npos; at = text.find(kGroup, at + 1)) {
    const std::size_t end = text.find(">>", at + kGroup.size());
    if (end == std::string_view::npos) return;
    const std::string_view group = text.substr(at, end + 2 - at);
    // The first ">>" ends this group only if no other dictionary opens inside it, so a group with
    // one is left as it is. "/Group << /S /Transparency >>" becomes 29 blanks.
    if (group.find("<<", kGroup.size()) != std::string_view::npos ||
        group.find("/S /Transparency") == std::string_view::npos) {
      continue;
    }
    std::fill(bytes.begin() + static_cast<std::ptrdiff_t>(at), bytes.begin() + static_cast<std::ptrdiff_t>(end + 2),
              ' ');
  }
}

// The bytes of the document, empty where cairo fails; std::bad_alloc where
// memory runs out.
std::vector<std::uint8_t> RenderPage(const Picture& picture, ClientSize size, const PdfPage& page) {
  // Declared before the surface and so destroyed after it: on an early return, destroying the
  // surface can still write here.
  std::vector<std::uint8_t> bytes;
  const std::unique_ptr<cairo_surface_t, decltype(&cairo_surface_destroy)> surface(
      cairo_pdf_surface_create_for_stream(AppendBytes, &bytes, static_cast<double>(page.width),
                                          static_cast<double>(page.height)),
      cairo_surface_destroy);
  cairo_pdf_surface_set_metadata(surface.get(), CAIRO_PDF_METADATA_CREATOR, "Tremolas");
  if (!page.title.empty()) {
    cairo_pdf_surface_set_metadata(surface.get(), CAIRO_PDF_METADATA_TITLE, std::string(page.title).c_str());
  }
  {
    const std::unique_ptr<cairo_t, decltype(&cairo_destroy)> context(cairo_create(surface.get()), cairo_destroy);
    CairoDevice device(context.get(), page.placement);
    ReplayOnto(picture, size, device);
    cairo_show_page(context.get());
    // Asked while the context lives, as its error would be lost with it.
    if (!Succeeded(cairo_status(context.get()))) return {};
  }
  // Finishing writes out what cairo still holds, so the status and the bytes are complete only
  // after it.
  cairo_surface_finish(surface.get());
  if (!Succeeded(cairo_surface_status(surface.get()))) return {};
  BlankPageGroups(bytes);
  return bytes;
}

// The sheet turned a quarter so that its long side runs across.
PaperSheet Across(const PaperSheet& sheet) {
  // A clockwise turn: the left margin becomes the top one, the bottom margin the left. A sheet of
  // 595 by 842 with 20 at the bottom becomes 842 by 595 with 20 at the left.
  return {sheet.height, sheet.width, sheet.bottom, sheet.left, sheet.top, sheet.right};
}

}  // namespace

std::vector<std::uint8_t> EncodePdf(const Picture& picture, ClientSize size, const PaperStyle& style,
                                    std::string_view title) {
  const PaperLayout layout(size, style, CaptionExtentOf(picture));
  return RenderPage(picture, size,
                    {layout.PageWidth(),
                     layout.PageHeight(),
                     {.scale = layout.Scale(),
                      .lineWidth = layout.LineWidth(),
                      .dash = kDashPoints,
                      .dashGap = kDashGapPoints,
                      .paper = layout},
                     title});
}

std::vector<std::uint8_t> EncodePrintPdf(const Picture& picture, ClientSize size, const PaperSheet& portrait,
                                         const PaperStyle& style) {
  if (size.width <= 0 || size.height <= 0) return {};
  const PaperLayout layout(size, style, CaptionExtentOf(picture));
  const bool wide = layout.PageWidth() > layout.PageHeight();
  // The sheet is kept when it and the picture's page are both wider than tall or both not, and
  // turned otherwise; a square page counts as not wide.
  const PaperSheet sheet = wide == (portrait.width > portrait.height) ? portrait : Across(portrait);
  // At least one point each way, so that margins as large as the sheet still give a positive fit.
  const long double areaWidth = std::max(sheet.width - sheet.left - sheet.right, 1.0L);
  const long double areaHeight = std::max(sheet.height - sheet.top - sheet.bottom, 1.0L);
  // The 1 keeps a small page from being enlarged. A page of 600 by 400 in an area of 800 by 300
  // gets 0.75: it becomes 450 by 300, set 175 in from the left margin and 0 from the top one.
  const long double fit = std::min({1.0L, areaWidth / layout.PageWidth(), areaHeight / layout.PageHeight()});
  const long double left = sheet.left + (areaWidth - layout.PageWidth() * fit) / 2;
  const long double top = sheet.top + (areaHeight - layout.PageHeight() * fit) / 2;
  return RenderPage(picture, size,
                    {sheet.width,
                     sheet.height,
                     {.left = left,
                      .top = top,
                      .scale = layout.Scale() * fit,
                      .lineWidth = layout.LineWidth(),
                      .dash = kDashPoints,
                      .dashGap = kDashGapPoints,
                      .paper = layout},
                     {}});
}

}  // namespace tremolas
