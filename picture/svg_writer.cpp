#include "picture/svg_writer.h"

#include <cstdint>
#include <cstdio>
#include <span>

#include "picture/atomic_file.h"
#include "picture/bitmap_font.h"
#include "picture/coordinate_text.h"
#include "picture/text_encoding.h"
#include "picture/vector_device.h"
#include "picture/vector_replay.h"

namespace tremolas {
namespace {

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

std::string Point(PicturePoint p) { return CoordinateText(p.x) + " " + CoordinateText(p.y); }

// Writes each stroke as a polyline of one path element; strokes of one pen
// and blend that follow each other share the element. A path is moved half a
// pixel right and down, so that its lines run where the screen's do, through
// the middle of the pixels their points lie in.
class SvgDevice final : public VectorDevice {
 public:
  explicit SvgDevice(std::string_view title) : title_(title) {}

  void Begin(ClientSize size) override {
    const std::string w = std::to_string(size.width);
    const std::string h = std::to_string(size.height);
    out_ =
        "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
        "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"" +
        w + "\" height=\"" + h + "\" viewBox=\"0 0 " + w + " " + h + "\">\n" +
        (title_.empty() ? std::string() : "<title>" + XmlEscaped(title_) + "</title>\n") + "<rect width=\"" + w +
        "\" height=\"" + h +
        "\" fill=\"#ffffff\"/>\n"
        "<g fill=\"none\" stroke-width=\"1\" stroke-linejoin=\"round\">\n";
  }

  void Draw(const Stroke& stroke) override {
    if (pathOpen_ && (stroke.pen != pen_ || stroke.blend != blend_)) EndPath();
    if (!pathOpen_) {
      pathOpen_ = true;
      pen_ = stroke.pen;
      blend_ = stroke.blend;
      path_.clear();
    } else {
      path_ += ' ';
    }
    path_ += "M" + Point(stroke.points.front());
    for (const PicturePoint& p : stroke.points.subspan(1)) path_ += " L" + Point(p);
  }

  void Draw(const TextLine& line) override {
    EndPath();
    const std::string x = std::to_string(line.topLeft.x);
    const std::string width = std::to_string(line.cells * kGlyphWidth);
    out_ += "<rect x=\"" + x + "\" y=\"" + std::to_string(line.topLeft.y) + "\" width=\"" + width + "\" height=\"" +
            std::to_string(kGlyphHeight) + "\" fill=\"#ffffff\"/>\n";
    out_ += "<text x=\"" + x + "\" y=\"" + std::to_string(line.topLeft.y + kGlyphAscent) +
            "\" fill=\"#000000\" font-family=\"monospace\" font-size=\"" + std::to_string(kGlyphHeight) + "px\"" +
            // The cells it covers on the screen, in any font the reader has.
            (line.cells == 0 ? std::string() : " textLength=\"" + width + "\" lengthAdjust=\"spacingAndGlyphs\"") +
            " xml:space=\"preserve\">" + XmlEscaped(line.text) + "</text>\n";
  }

  std::string Finish() && {
    EndPath();
    out_ += "</g>\n</svg>\n";
    return std::move(out_);
  }

 private:
  void EndPath() {
    if (!pathOpen_) return;
    pathOpen_ = false;
    const bool inverting = blend_ == StrokeBlend::Invert;
    out_ += "<path stroke=\"" + HexColour(inverting ? kWhite : pen_) + "\"";
    if (blend_ != StrokeBlend::Copy) out_ += " style=\"mix-blend-mode:difference\"";
    out_ += " transform=\"translate(.5 .5)\" d=\"" + path_ + "\"/>\n";
  }

  std::string_view title_;
  std::string out_;
  std::string path_;
  bool pathOpen_ = false;
  Colour pen_ = kBlack;
  StrokeBlend blend_ = StrokeBlend::Copy;
};

}  // namespace

std::string EncodeSvg(const Picture& picture, ClientSize size, std::string_view title) {
  SvgDevice device(title);
  ReplayOnto(picture, size, device);
  return std::move(device).Finish();
}

WriteOutcome WriteSvgFile(const Picture& picture, ClientSize size, const std::filesystem::path& path,
                          std::string_view title) {
  const std::string svg = EncodeSvg(picture, size, title);
  return WriteFileReplacing(path, std::span(reinterpret_cast<const std::uint8_t*>(svg.data()), svg.size()));
}

}  // namespace tremolas
