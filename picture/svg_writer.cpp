/*
 * Turns a picture into SVG text in one walk over its records. EncodeSvg hands each record to the
 * SvgEncoder overload for its type; the encoder tracks pen, mode and position as a drawing context
 * would. Lines gather in path_ until EndPath writes them as one element with the current pen and
 * mode. Whatever changes the pen or mode, or writes other output, must therefore call EndPath
 * first.
 */
#include "picture/svg_writer.h"

#include <cstdint>
#include <cstdio>
#include <span>

#include "picture/atomic_file.h"
#include "picture/bitmap_font.h"
#include "picture/text_encoding.h"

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

// XML text of what the canvas shows: the characters that survive the
// Windows-1252 code page.
std::string XmlText(std::string_view windows1252) { return XmlEscaped(Windows1252ToUtf8(windows1252)); }

// Joins consecutive lines of one pen and mode into one path element.
class SvgEncoder {
 public:
  SvgEncoder(ClientSize size, std::string_view title) {
    const std::string w = std::to_string(size.width);
    const std::string h = std::to_string(size.height);
    out_ =
        "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
        "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"" +
        w + "\" height=\"" + h + "\" viewBox=\"0 0 " + w + " " + h + "\">\n" +
        (title.empty() ? std::string() : "<title>" + XmlEscaped(title) + "</title>\n") + "<rect width=\"" + w +
        "\" height=\"" + h +
        "\" fill=\"#ffffff\"/>\n"
        // crispEdges keeps one-pixel lines on whole pixels, as on the screen.
        "<g fill=\"none\" stroke-width=\"1\" shape-rendering=\"crispEdges\">\n";
  }

  void Add(const PenRecord& r) {
    // The open path was drawn with the old pen, so it is written before pen_ changes.
    EndPath();
    pen_ = r.colour;
  }
  void Add(const ModeRecord& r) {
    EndPath();
    mode_ = r.mode;
  }
  // Leaves the path open: the next line sees that its start is not the path's end and adds a new
  // "M". A line from 0,0 to 5,0, a move to 9,9 and a line to 9,12 give "M0 0 L5 0 M9 9 L9 12".
  void Add(const MoveRecord& r) {
    x_ = r.x;
    y_ = r.y;
  }
  void Add(const LineRecord& r) {
    // A Nop line draws nothing but still moves the position below.
    if (mode_ != DrawMode::Nop) {
      if (!pathOpen_ || pathEndX_ != x_ || pathEndY_ != y_) {
        if (!pathOpen_) StartPath();
        path_ += " M" + std::to_string(x_) + " " + std::to_string(y_);
      }
      path_ += " L" + std::to_string(r.x) + " " + std::to_string(r.y);
      pathEndX_ = r.x;
      pathEndY_ = r.y;
    }
    x_ = r.x;
    y_ = r.y;
  }
  void Add(const TextRecord& r) {
    // SVG paints in document order, so the earlier lines must be written first for the text to
    // cover them.
    EndPath();
    // One byte per character from here on, so the size counts cells, not UTF-8 bytes.
    const std::string codes = Utf8ToWindows1252(r.text);
    const std::string x = std::to_string(r.x);
    const std::string width = std::to_string(codes.size() * kGlyphWidth);
    out_ += "<rect x=\"" + x + "\" y=\"" + std::to_string(r.y) + "\" width=\"" + width + "\" height=\"" +
            std::to_string(kGlyphHeight) + "\" fill=\"#ffffff\"/>\n";
    // The y of an SVG text is its baseline, hence the ascent added to the cell's top.
    out_ += "<text x=\"" + x + "\" y=\"" + std::to_string(r.y + kGlyphAscent) +
            "\" fill=\"#000000\" font-family=\"monospace\" font-size=\"" + std::to_string(kGlyphHeight) + "px\"" +
            // The cells it covers on the screen, in any font the reader has.
            (codes.empty() ? std::string() : " textLength=\"" + width + "\" lengthAdjust=\"spacingAndGlyphs\"") +
            " xml:space=\"preserve\">" + XmlText(codes) + "</text>\n";
  }

  // Moves the text out, so the encoder is used up; the closing tags match those the constructor
  // opened.
  std::string Finish() && {
    EndPath();
    out_ += "</g>\n</svg>\n";
    return std::move(out_);
  }

 private:
  void StartPath() {
    pathOpen_ = true;
    path_.clear();
  }
  void EndPath() {
    if (!pathOpen_) return;
    pathOpen_ = false;
    // Difference with white turns each channel c into 255 - c, which inverts whatever the pen is.
    // XorPen takes the pen's colour instead: red over white gives #00ffff.
    const bool inverting = mode_ == DrawMode::Not;
    const bool blending = inverting || mode_ == DrawMode::XorPen;
    out_ += "<path stroke=\"" + HexColour(inverting ? kWhite : pen_) + "\"";
    if (blending) out_ += " style=\"mix-blend-mode:difference\"";
    // Drops the leading space; an open path is never empty, as Add writes its "M" right after
    // StartPath.
    out_ += " d=\"" + path_.substr(1) + "\"/>\n";
  }

  std::string out_;
  std::string path_;
  bool pathOpen_ = false;
  std::int16_t pathEndX_ = 0;
  std::int16_t pathEndY_ = 0;
  Colour pen_ = kBlack;
  DrawMode mode_ = DrawMode::CopyPen;
  std::int16_t x_ = 0;
  std::int16_t y_ = 0;
};

}  // namespace

std::string EncodeSvg(const Picture& picture, ClientSize size, std::string_view title) {
  SvgEncoder encoder(size, title);
  picture.ForEachRun([&encoder](std::span<const PictureRecord> run) {
    for (const PictureRecord& record : run) {
      // The visit needs an Add overload for every record type, or it does not compile.
      std::visit([&encoder](const auto& r) { encoder.Add(r); }, record);
    }
  });
  return std::move(encoder).Finish();
}

WriteOutcome WriteSvgFile(const Picture& picture, ClientSize size, const std::filesystem::path& path,
                          std::string_view title) {
  const std::string svg = EncodeSvg(picture, size, title);
  // The span only points into svg, which must live until the call returns.
  return WriteFileReplacing(path, std::span(reinterpret_cast<const std::uint8_t*>(svg.data()), svg.size()));
}

}  // namespace tremolas
