#include "picture/svg_writer.h"

#include <cstdint>
#include <cstdio>
#include <optional>
#include <span>

#include "picture/atomic_file.h"
#include "picture/coordinate_text.h"
#include "picture/decimal_number.h"
#include "picture/paper_layout.h"
#include "picture/text_encoding.h"
#include "picture/vector_device.h"
#include "picture/vector_replay.h"

namespace tremolas {
namespace {

// Red is the lowest byte of a Colour: 0x000080FF gives "#ff8000".
std::string HexColour(Colour c) {
  char text[8];
  std::snprintf(text, sizeof text, "#%02x%02x%02x", static_cast<unsigned>(c & 0xFF),
                static_cast<unsigned>((c >> 8) & 0xFF), static_cast<unsigned>((c >> 16) & 0xFF));
  return text;
}

// XML text of a UTF-8 text: markup characters escaped, controls as "?".
std::string XmlEscaped(std::string_view utf8) {
  std::string escaped;
  escaped.reserve(utf8.size());
  // Controls are replaced before escaping; XML 1.0 forbids most of them even as references. Tabs
  // and line breaks become "?" too.
  for (const char c : ControlsAsQuestionMarks(utf8)) {
    switch (c) {
      case '&': escaped += "&amp;"; break;
      case '<': escaped += "&lt;"; break;
      case '>': escaped += "&gt;"; break;
      case '"': escaped += "&quot;"; break;
      case '\'': escaped += "&apos;"; break;
      default: escaped += c;
    }
  }
  return escaped;
}

constexpr long double kPointsPerMillimetre = kPointsPerInch / 25.4L;
// Decimals of the page's sizes in millimetres and of the lengths in client
// pixels: far finer than any printer's dot.
constexpr int kDecimals = 4;

std::string Number(long double value) { return DecimalNumber(value, kDecimals); }

void AppendPoint(std::string& out, PicturePoint p) {
  AppendCoordinateText(out, p.x);
  out += ' ';
  AppendCoordinateText(out, p.y);
}

// Writes each stroke as a polyline of one path element; strokes of one pen,
// blend and style that follow each other share the element. A path is moved half a
// pixel right and down, so that its lines run where the screen's do, through
// the middle of the pixels their points lie in. The caption follows the lines,
// in the band under the picture.
class SvgDevice final : public VectorDevice {
 public:
  SvgDevice(const PaperStyle& style, std::string_view title) : style_(style), title_(title) {}

  void Begin(ClientSize size, CaptionExtent caption) override {
    layout_.emplace(size, style_, caption);
    const std::string w = Number(size.width);
    const std::string h = Number(layout_->PageHeight() / layout_->Scale());
    out_ = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"" +
           Number(layout_->PageWidth() / kPointsPerMillimetre) + "mm\" height=\"" +
           Number(layout_->PageHeight() / kPointsPerMillimetre) + "mm\" viewBox=\"0 0 " + w + " " + h + "\">\n" +
           (title_.empty() ? std::string() : "<title>" + XmlEscaped(title_) + "</title>\n") + "<rect width=\"" + w +
           "\" height=\"" + h + "\" fill=\"#ffffff\"/>\n<g fill=\"none\" stroke-width=\"" +
           Number(layout_->LineWidth() / layout_->Scale()) + "\" stroke-linecap=\"butt\" stroke-linejoin=\"round\">\n";
  }

  void Draw(const Stroke& stroke) override {
    if (pathOpen_ && (stroke.pen != pen_ || stroke.blend != blend_ || stroke.style != lineStyle_)) EndPath();
    if (!pathOpen_) {
      pathOpen_ = true;
      pen_ = stroke.pen;
      blend_ = stroke.blend;
      lineStyle_ = stroke.style;
      path_.clear();
    } else {
      path_ += ' ';
    }
    path_ += 'M';
    AppendPoint(path_, stroke.points.front());
    for (const PicturePoint& p : stroke.points.subspan(1)) {
      path_ += " L";
      AppendPoint(path_, p);
    }
  }

  void Draw(const TextLine& line) override {
    const int index = texts_++;
    if (!layout_->ShowsCaption()) return;
    const long double scale = layout_->Scale();
    caption_ += "<text x=\"" + Number(layout_->CaptionLeft() / scale) + "\" y=\"" +
                Number(layout_->CaptionBaseline(index) / scale) +
                "\" fill=\"#000000\" font-family=\"monospace\" font-size=\"" + Number(layout_->CaptionSize() / scale) +
                "\"" +
                // The width of its cells, in any font the reader has.
                (line.cells == 0 ? std::string()
                                 : " textLength=\"" + Number(layout_->CaptionWidth(line.cells) / scale) +
                                       "\" lengthAdjust=\"spacingAndGlyphs\"") +
                " xml:space=\"preserve\">" + XmlEscaped(line.text) + "</text>\n";
  }

  std::string Finish() && {
    EndPath();
    return std::move(out_) + "</g>\n" + caption_ + "</svg>\n";
  }

 private:
  void EndPath() {
    if (!pathOpen_) return;
    pathOpen_ = false;
    const bool inverting = blend_ == StrokeBlend::Invert;
    out_ += "<path stroke=\"" + HexColour(inverting ? kWhite : pen_) + "\"";
    if (blend_ != StrokeBlend::Copy) out_ += " style=\"mix-blend-mode:difference\"";
    if (lineStyle_ == LineStyle::kDashed) {
      out_ += " stroke-dasharray=\"" + Number(kDashPoints / layout_->Scale()) + " " +
              Number(kDashGapPoints / layout_->Scale()) + "\"";
    }
    out_ += " transform=\"translate(.5 .5)\" d=\"";
    out_ += path_;
    out_ += "\"/>\n";
  }

  PaperStyle style_;
  std::string_view title_;
  std::optional<PaperLayout> layout_;
  std::string out_;
  std::string path_;
  std::string caption_;
  bool pathOpen_ = false;
  Colour pen_ = kBlack;
  StrokeBlend blend_ = StrokeBlend::Copy;
  LineStyle lineStyle_ = LineStyle::kSolid;
  int texts_ = 0;
};

}  // namespace

std::string EncodeSvg(const Picture& picture, ClientSize size, const PaperStyle& style, std::string_view title) {
  SvgDevice device(style, title);
  ReplayOnto(picture, size, device);
  return std::move(device).Finish();
}

WriteOutcome WriteSvgFile(const Picture& picture, ClientSize size, const std::filesystem::path& path,
                          const PaperStyle& style, std::string_view title) {
  const std::string svg = EncodeSvg(picture, size, style, title);
  return WriteFileReplacing(path, std::span(reinterpret_cast<const std::uint8_t*>(svg.data()), svg.size()));
}

}  // namespace tremolas
