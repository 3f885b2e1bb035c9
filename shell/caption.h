#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "formula/real.h"
#include "picture/drawing_context.h"
#include "shell/program_state.h"
#include "surface/parametric_definition.h"

namespace tremolas {

// What the caption under the surface tells: the formula, the domain from its
// lower corner and sides (or, for a parametric surface, its three formulas
// and its intervals as typed), the viewpoint and, when not 1, the
// magnification.
struct CaptionInputs {
  std::string_view formulaText;
  Real xmin = 0;
  Real ymin = 0;
  Real sideX = 0;
  Real sideY = 0;
  Real viewpointX = 0;
  Real viewpointY = 0;
  Real viewpointZ = 0;
  std::int32_t clientH = 0;
  std::int32_t pixelRatio = 1;  // of the screen, which the distances below are multiplied by
  Real magnification = 1;       // times the picture fitted to the window
  // The parametric surface shown instead of the graph of the formula.
  std::optional<ParametricDefinition> parametric = std::nullopt;
};

// Longest caption line, in characters.
constexpr std::size_t kCaptionLineLimit = 255;

// The three caption lines (UTF-8), each cut at kCaptionLineLimit characters.
[[nodiscard]] std::array<std::string, 3> CaptionLines(const CaptionInputs& inputs);

// The title of the picture's documents: the formula as the first caption
// line writes it, "z= x^2-y^2".
[[nodiscard]] std::string PictureTitle(std::string_view formulaText);
// A parametric surface's: "x= cos(u), y= sin(u), z= v".
[[nodiscard]] std::string PictureTitle(const ParametricDefinition& surface);
// The title of the surface in force.
[[nodiscard]] std::string PictureTitle(const ProgramState& state);

// Draws the three lines at x = 20, 55, 39 and 23 pixels above the bottom,
// in pixels of the screen's ratio.
void DrawCaptionLines(DrawingContext& target, const CaptionInputs& inputs);

}  // namespace tremolas
