/*
 * Turns strokes and caption lines into cairo calls. Begin has to come first: it sets the transform
 * that makes client pixels the unit, paints the page white, and chooses the line shape and font
 * the later calls rely on. Screen captions stay in client pixels, paper captions switch to the
 * layout's points, and both end in the same stretching step.
 */
#include "picture/cairo_device.h"

#include <array>
#include <string>

#include "picture/bitmap_font.h"

namespace tremolas {
namespace {

constexpr char kCaptionFontFamily[] = "DejaVu Sans Mono";

void SetSourceColour(cairo_t* context, Colour colour) {
  cairo_set_source_rgb(context, Red(colour) / 255.0, Green(colour) / 255.0, Blue(colour) / 255.0);
}

}  // namespace

CairoDevice::CairoDevice(cairo_t* context, CairoPlacement placement) : context_(context), placement_(placement) {}

void CairoDevice::Begin(ClientSize size, CaptionExtent /*caption*/) {
  cairo_identity_matrix(context_);
  cairo_translate(context_, static_cast<double>(placement_.left), static_cast<double>(placement_.top));
  cairo_scale(context_, static_cast<double>(placement_.scale), static_cast<double>(placement_.scale));
  SetSourceColour(context_, kWhite);
  // The page height is in the layout's points; divided by the layout's scale it is in client
  // pixels, like the width.
  const long double height =
      placement_.paper ? placement_.paper->PageHeight() / placement_.paper->Scale() : size.height;
  cairo_rectangle(context_, 0, 0, size.width, static_cast<double>(height));
  cairo_fill(context_);
  // The transform scales the pen too, so the division cancels it: a lineWidth of 2 at scale 4 is
  // set as 0.5 and comes out 2 units wide.
  cairo_set_line_width(context_, static_cast<double>(placement_.lineWidth / placement_.scale));
  cairo_set_line_cap(context_, CAIRO_LINE_CAP_BUTT);
  cairo_set_line_join(context_, CAIRO_LINE_JOIN_ROUND);
  cairo_select_font_face(context_, kCaptionFontFamily, CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_NORMAL);
}

void CairoDevice::Draw(const Stroke& stroke) {
  cairo_new_path(context_);
  const auto offset = static_cast<double>(placement_.penOffset);
  for (const PicturePoint& p : stroke.points) {
    cairo_line_to(context_, static_cast<double>(PicturePoint::InPixels(p.x)) + offset,
                  static_cast<double>(PicturePoint::InPixels(p.y)) + offset);
  }
  SetSourceColour(context_, ColourOnWhite(stroke));
  if (stroke.style == LineStyle::kDashed) {
    const std::array<double, 2> dashes{static_cast<double>(placement_.dash / placement_.scale),
                                       static_cast<double>(placement_.dashGap / placement_.scale)};
    cairo_set_dash(context_, dashes.data(), static_cast<int>(dashes.size()), 0);
  }
  cairo_stroke(context_);
  // The context keeps its dashes, so without this the next solid stroke would come out dashed.
  cairo_set_dash(context_, nullptr, 0, 0);
}

void CairoDevice::Draw(const TextLine& line) {
  if (placement_.paper) {
    DrawOnPaper(line, *placement_.paper);
    return;
  }
  const auto glyphScale = static_cast<double>(placement_.glyphScale);
  const double width = line.cells * kGlyphWidth * glyphScale;
  const double height = kGlyphHeight * glyphScale;
  const double left = line.topLeft.x;
  const double top = line.topLeft.y;
  // Painted before the test for empty text, so a blank line still whitens its cells: 10 cells at
  // glyphScale 2 make a box of 160 by 26.
  SetSourceColour(context_, kWhite);
  cairo_rectangle(context_, left, top, width, height);
  cairo_fill(context_);
  const std::string text(line.text);
  if (text.empty()) return;

  cairo_save(context_);
  cairo_translate(context_, left, top + kGlyphAscent * glyphScale);
  ShowStretched(text, height, width);
  cairo_restore(context_);
}

void CairoDevice::DrawOnPaper(const TextLine& line, const PaperLayout& paper) {
  // Counted before the early return, so that a blank line still takes up its row.
  const int index = linesOnPaper_++;
  const std::string text(line.text);
  if (!paper.ShowsCaption() || text.empty()) return;
  cairo_save(context_);
  // From client pixels back to the layout's points.
  const auto points = static_cast<double>(1 / paper.Scale());
  cairo_scale(context_, points, points);
  cairo_translate(context_, static_cast<double>(paper.CaptionLeft()),
                  static_cast<double>(paper.CaptionBaseline(index)));
  ShowStretched(text, static_cast<double>(paper.CaptionSize()), static_cast<double>(paper.CaptionWidth(line.cells)));
  cairo_restore(context_);
}

void CairoDevice::ShowStretched(const std::string& text, double size, double width) {
  cairo_set_font_size(context_, size);
  cairo_text_extents_t extents;
  cairo_text_extents(context_, text.c_str(), &extents);
  // Stretches across only: an advance of 75 for a width of 80 gives a factor of about 1.07. Text
  // without an advance is left unscaled, as there is nothing to divide by. The scale stays on the
  // context, so callers save and restore around this call.
  if (extents.x_advance > 0) cairo_scale(context_, width / extents.x_advance, 1);
  cairo_move_to(context_, 0, 0);
  SetSourceColour(context_, kBlack);
  cairo_show_text(context_, text.c_str());
}

}  // namespace tremolas
