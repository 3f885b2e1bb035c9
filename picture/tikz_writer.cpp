#include "picture/tikz_writer.h"

#include <cctype>
#include <charconv>
#include <cstdint>
#include <map>
#include <span>

#include "picture/atomic_file.h"
#include "picture/bitmap_font.h"
#include "picture/coordinate_text.h"
#include "picture/text_encoding.h"
#include "picture/vector_device.h"
#include "picture/vector_replay.h"

namespace tremolas {
namespace {

constexpr std::string_view kUnits[] = {"pt", "mm", "cm", "in", "bp", "pc", "dd", "cc", "sp", "em", "ex"};

std::string Integer(std::int64_t value) {
  char text[24];
  const auto end = std::to_chars(text, text + sizeof text, value).ptr;
  return {text, end};
}

// A point moved to where its pixel's line runs: half a pixel right and down,
// to the middle of the pixel it lies in.
std::string Point(PicturePoint p) {
  constexpr std::int64_t kHalfPixel = PicturePoint::kUnitsPerPixel / 2;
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

class TikzDevice final : public VectorDevice {
 public:
  TikzDevice(std::string_view width, std::string_view title) : width_(width), title_(title) {}

  void Begin(ClientSize size) override {
    if (!title_.empty()) out_ += "% " + ControlsAsQuestionMarks(title_) + "\n";
    const std::string w = Integer(size.width);
    const std::string h = Integer(size.height);
    captionFont_ = "\\fontsize{\\dimexpr" + width_ + "*" + Integer(kGlyphHeight) + "/" + w + "\\relax}{\\dimexpr" +
                   width_ + "*" + Integer(kGlyphHeight + 3) + "/" + w + "\\relax}\\selectfont";
    out_ +=
        "% Hecho con Tremolas: \\usepackage{tikz} e \\input de este fichero.\n"
        "\\begin{tikzpicture}[x={" +
        width_ + "/" + w + "}, y={-" + width_ + "/" + w +
        "}, line cap=butt, line join=round]\n"
        "\\useasboundingbox (0,0) rectangle (" +
        w + "," + h + ");\n";
  }

  void Draw(const Stroke& stroke) override {
    out_ += "\\draw[" + ColourName(ColourOnWhite(stroke)) + "] ";
    for (std::size_t i = 0; i < stroke.points.size(); ++i) {
      if (i > 0) out_ += (i % 8 == 0) ? "\n  -- " : " -- ";
      out_ += Point(stroke.points[i]);
    }
    out_ += ";\n";
  }

  void Draw(const TextLine& line) override {
    out_ += "\\node[anchor=base west, inner sep=0pt, font={" + captionFont_ + "}] at (" + Integer(line.topLeft.x) +
            "," + Integer(line.topLeft.y + kGlyphAscent) + ") {" + TexText(line.text) + "};\n";
  }

  std::string Finish() && {
    out_ += "\\end{tikzpicture}\n";
    return std::move(out_);
  }

 private:
  // The colour's name, defined where it is first used.
  std::string ColourName(Colour colour) {
    const auto [it, added] =
        colours_.try_emplace(colour, "tremolas" + Integer(static_cast<std::int64_t>(colours_.size())));
    if (added) {
      out_ += "\\definecolor{" + it->second + "}{RGB}{" + Integer(Red(colour)) + "," + Integer(Green(colour)) + "," +
              Integer(Blue(colour)) + "}\n";
    }
    return it->second;
  }

  std::string width_;
  // The caption's font: the document's, as high as the screen's cells and
  // with their line pitch, in the picture's scale.
  std::string captionFont_;
  std::string_view title_;
  std::string out_;
  std::map<Colour, std::string> colours_;
};

}  // namespace

bool IsTexWidth(std::string_view text) {
  std::size_t at = 0;
  bool digits = false;
  while (at < text.size() && (std::isdigit(static_cast<unsigned char>(text[at])) || text[at] == '.')) {
    digits = digits || text[at] != '.';
    ++at;
  }
  if (at > 0 && !digits) return false;
  const std::string_view rest = text.substr(at);
  if (rest.size() >= 2 && rest[0] == '\\') {
    for (const char c : rest.substr(1)) {
      if (!std::isalpha(static_cast<unsigned char>(c))) return false;
    }
    return true;
  }
  if (!digits) return false;
  for (const std::string_view unit : kUnits) {
    if (rest == unit) return true;
  }
  return false;
}

std::string EncodeTikz(const Picture& picture, ClientSize size, std::string_view width, std::string_view title) {
  TikzDevice device(width, title);
  ReplayOnto(picture, size, device);
  return std::move(device).Finish();
}

WriteOutcome WriteTikzFile(const Picture& picture, ClientSize size, const std::filesystem::path& path,
                           std::string_view width, std::string_view title) {
  const std::string tex = EncodeTikz(picture, size, width, title);
  return WriteFileReplacing(path, std::span(reinterpret_cast<const std::uint8_t*>(tex.data()), tex.size()));
}

}  // namespace tremolas
