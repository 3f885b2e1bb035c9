/*
 * Writes the three lines of text that go under a drawn surface, and the title of its documents.
 * DrawCaptionLines gets the lines from CaptionLines and hands them to the target's TextOut, first
 * line highest. CaptionLines words the first two for a graph or a parametric surface, while the
 * viewpoint line is common to both. The graph's first line goes through PictureTitle, so caption
 * and title write the formula alike.
 */
#include "shell/caption.h"

#include "formula/fixed_point_text.h"
#include "formula/real_text.h"
#include "picture/text_encoding.h"

namespace tremolas {
namespace {

constexpr std::int32_t kCaptionX = 20;
constexpr std::array<std::int32_t, 3> kLineRiseAboveBottom = {55, 39, 23};

std::string Cut(const std::string& line) { return std::string(Utf8Prefix(line, kCaptionLineLimit)); }

// A number whose fixed-point text is longer is written with an exponent, so
// that the second line still fits a picture 640 pixels wide.
constexpr std::size_t kLongestNumber = 10;

std::string Domain(Real value) { return FieldText(value, 5, 2, kLongestNumber); }
std::string Coordinate(Real value) { return FieldText(value, 4, 1, kLongestNumber); }

// "1.5", "2.44", "64": two decimals at most, without the zeros that end them.
std::string Factor(Real value) {
  // The two decimals guarantee a point, which stops the loop before it reaches zeros of the whole
  // part: "100.00" becomes "100." and then "100", not "1".
  std::string text = FixedPointText(value, 0, 2);
  while (text.ends_with('0')) text.pop_back();
  if (text.ends_with('.')) text.pop_back();
  return text;
}

// Nothing for a picture that is not magnified, nor for one that is by less than the text shows.
std::string MagnificationText(Real factor) {
  // The text is compared, not the number: 1.004 is written "1" and so counts as not magnified.
  const std::string text = Factor(factor);
  return text == "1" ? "" : "y ampliada " + text + " veces";
}

}  // namespace

std::string PictureTitle(std::string_view formulaText) { return "z= " + std::string(formulaText); }

std::string PictureTitle(const ParametricDefinition& surface) {
  return "x= " + surface.formulas[0] + ", y= " + surface.formulas[1] + ", z= " + surface.formulas[2];
}

std::string PictureTitle(const ProgramState& state) {
  switch (state.surfaceKind) {
    case SurfaceKind::kParametric: return PictureTitle(state.parametricTexts);
    case SurfaceKind::kGraph: break;
  }
  return PictureTitle(state.formulaText);
}

std::array<std::string, 3> CaptionLines(const CaptionInputs& in) {
  std::string viewpoint = "vista desde el punto (" + Coordinate(in.viewpointX) + " , " + Coordinate(in.viewpointY) +
                          " ," + Coordinate(in.viewpointZ) + ") " + MagnificationText(in.magnification);
  if (const std::optional<ParametricDefinition>& p = in.parametric) {
    return {
        Cut("Superficie  x= " + p->formulas[0] + ",  y= " + p->formulas[1] + ",  z= " + p->formulas[2] + ","),
        Cut("con  " + p->uFrom + " < u < " + p->uTo + ",  " + p->vFrom + " < v < " + p->vTo + " ,"),
        Cut(viewpoint),
    };
  }
  // The upper ends are computed from corner and side: xmin -2 with sideX 4 reads up to 2.
  return {
      Cut("Gráfica de la función  " + PictureTitle(in.formulaText) + ","),
      Cut("en el rectángulo  " + Domain(in.xmin) + " < x < " + Domain(in.xmin + in.sideX) + ",  " + Domain(in.ymin) +
          " < y < " + Domain(in.ymin + in.sideY) + " ,"),
      Cut(viewpoint),
  };
}

void DrawCaptionLines(DrawingContext& target, const CaptionInputs& inputs) {
  const std::array<std::string, 3> lines = CaptionLines(inputs);
  for (std::size_t i = 0; i < lines.size(); ++i) {
    const auto x = static_cast<std::int16_t>(kCaptionX * inputs.pixelRatio);
    // With clientH 400 and pixelRatio 2 the lines land at y = 290, 322 and 354, and x is 40.
    const auto y = static_cast<std::int16_t>(inputs.clientH - kLineRiseAboveBottom[i] * inputs.pixelRatio);
    target.TextOut(x, y, lines[i]);
  }
}

}  // namespace tremolas
