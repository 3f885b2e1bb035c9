/*
 * Turns a picture into LaTeX source holding one tikzpicture environment, as a string or written to
 * a file. EncodeTikz replays the picture onto a device that appends text to a single buffer: Begin
 * writes the environment's head, each Draw adds a path or a caption node, and Finish closes the
 * environment and hands the buffer over. Begin has to come first, because the Draw methods read
 * the layout and the height it stores. Coordinates are in client pixels, while line widths, dashes
 * and caption measures are in points.
 */
#include "picture/tikz_writer.h"

#include <charconv>
#include <cstdint>
#include <map>
#include <span>

#include "picture/atomic_file.h"
#include "picture/coordinate_text.h"
#include "picture/text_encoding.h"
#include "picture/vector_device.h"
#include "picture/vector_replay.h"

namespace tremolas {
namespace {

// No terminator is written, so the string is built from the end pointer. The longest value takes
// 20 characters with its sign, so the conversion can't run out of room.
std::string Integer(std::int64_t value) {
  char text[24];
  const auto end = std::to_chars(text, text + sizeof text, value).ptr;
  return {text, end};
}

// A point moved to where its pixel's line runs: half a pixel right and down,
// to the middle of the pixel it lies in.
std::string Point(PicturePoint p) {
  constexpr std::int32_t kHalfPixel = PicturePoint::kUnitsPerPixel / 2;
  return "(" + CoordinateText(p.x + kHalfPixel) + "," + CoordinateText(p.y + kHalfPixel) + ")";
}

// The text as LaTeX sets it in any font encoding: its special characters
// written as commands.
std::string TexText(std::string_view utf8) {
  std::string out;
  for (const char c : utf8) {
    switch (c) {
      case '\\': out += "\\textbackslash{}"; break;
      case '{': out += "\\{"; break;
      case '}': out += "\\}"; break;
      case '$': out += "\\$"; break;
      case '&': out += "\\&"; break;
      case '#': out += "\\#"; break;
      case '%': out += "\\%"; break;
      case '_': out += "\\_"; break;
      case '~': out += "\\textasciitilde{}"; break;
      case '^': out += "\\textasciicircum{}"; break;
      case '<': out += "\\textless{}"; break;
      case '>': out += "\\textgreater{}"; break;
      case '|': out += "\\textbar{}"; break;
      case '"': out += "''"; break;
      case ' ': out += "\\ "; break;  // spaces kept as the screen shows them
      default: out += c;
    }
  }
  return out;
}

// A length in points as TeX reads it.
std::string Points(long double points) { return TexLength(TexWidth{points}); }

// Holds the title as a view, so the caller's text must live until Begin has run.
class TikzDevice final : public VectorDevice {
 public:
  TikzDevice(const PaperStyle& style, const std::optional<TexWidth>& width, std::string_view title)
      : style_(style), width_(width.value_or(TexWidth{style.width})), title_(title) {}

  void Begin(ClientSize size, CaptionExtent caption) override {
    layout_.emplace(size, style_, caption);
    if (!title_.empty()) out_ += "% " + ControlsAsQuestionMarks(title_) + "\n";
    const std::string w = Integer(size.width);
    const std::string width = TexLength(width_);
    height_ = Integer(size.height);
    captionFont_ =
        "\\fontsize{" + Points(layout_->CaptionSize()) + "}{" + Points(layout_->CaptionPitch()) + "}\\selectfont";
    // One unit is a client pixel, the width divided by the client width, and the negative y makes
    // rows count downwards. The last coordinate of the bounding box lies below the picture's
    // bottom edge by the band's height, which stretches the box over the caption.
    out_ +=
        "% Hecho con Tremolas: \\usepackage{tikz} e \\input de este fichero.\n"
        "\\begin{tikzpicture}[x={" +
        width + "/" + w + "}, y={-" + width + "/" + w + "}, line width=" + Points(layout_->LineWidth()) +
        ", line cap=butt, line join=round]\n"
        // The picture and, under it, the caption's band, in points.
        "\\useasboundingbox (0,0) rectangle (" +
        w + "," + height_ + ") ([yshift=-" + Points(layout_->PageHeight() - layout_->PictureHeight()) + "]0," +
        height_ + ");\n";
  }

  void Draw(const Stroke& stroke) override {
    // ColourName may append a \definecolor line to out_ itself; it runs before this text is
    // appended, so the definition lands ahead of the \draw.
    out_ += "\\draw[" + ColourName(ColourOnWhite(stroke));
    if (stroke.style == LineStyle::kDashed) {
      out_ += ", dash pattern=on " + Points(kDashPoints) + " off " + Points(kDashGapPoints);
    }
    out_ += "] ";
    for (std::size_t i = 0; i < stroke.points.size(); ++i) {
      // A new source line starts before points 8, 16 and so on; TeX reads the single line break as
      // a space, so the path stays whole.
      if (i > 0) out_ += (i % 8 == 0) ? "\n  -- " : " -- ";
      out_ += Point(stroke.points[i]);
    }
    out_ += ";\n";
  }

  // Each caption line a node under the picture's bottom-left corner.
  void Draw(const TextLine& line) override {
    const int index = linesDrawn_++;
    if (!layout_->ShowsCaption()) return;
    // Measured from the picture's bottom, not the page's top, so it still holds when width_
    // differs from the layout's width.
    const long double below = layout_->CaptionBaseline(index) - layout_->PictureHeight();
    out_ += "\\node[anchor=base west, inner sep=0pt, xshift=" + Points(layout_->CaptionLeft()) + ", yshift=-" +
            Points(below) + ", font={" + captionFont_ + "}] at (0," + height_ + ") {" + TexText(line.text) + "};\n";
  }

  std::string Finish() && {
    out_ += "\\end{tikzpicture}\n";
    return std::move(out_);
  }

 private:
  // The colour's name, defined where it is first used.
  std::string ColourName(Colour colour) {
    // The name is built before the insertion, so the first colour gets tremolas0 and the next new
    // one tremolas1; a known colour keeps its name.
    const auto [it, added] =
        colours_.try_emplace(colour, "tremolas" + Integer(static_cast<std::int64_t>(colours_.size())));
    if (added) {
      out_ += "\\definecolor{" + it->second + "}{RGB}{" + Integer(Red(colour)) + "," + Integer(Green(colour)) + "," +
              Integer(Blue(colour)) + "}\n";
    }
    return it->second;
  }

  PaperStyle style_;
  TexWidth width_;
  std::optional<PaperLayout> layout_;
  std::string height_;
  // The caption's font: the document's, at the caption's size and pitch.
  std::string captionFont_;
  std::string_view title_;
  std::string out_;
  std::map<Colour, std::string> colours_;
  int linesDrawn_ = 0;
};

}  // namespace

std::string EncodeTikz(const Picture& picture, ClientSize size, const PaperStyle& style,
                       const std::optional<TexWidth>& width, std::string_view title) {
  TikzDevice device(style, width, title);
  ReplayOnto(picture, size, device);
  return std::move(device).Finish();
}

WriteOutcome WriteTikzFile(const Picture& picture, ClientSize size, const std::filesystem::path& path,
                           const PaperStyle& style, const std::optional<TexWidth>& width, std::string_view title) {
  // The whole text is encoded before the file is touched, and must outlive the span that views its
  // bytes.
  const std::string tex = EncodeTikz(picture, size, style, width, title);
  return WriteFileReplacing(path, std::span(reinterpret_cast<const std::uint8_t*>(tex.data()), tex.size()));
}

}  // namespace tremolas
