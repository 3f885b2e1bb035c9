#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace tremolas {

// Lengths on paper are in points of 1/72 inch, the point of PDF, SVG and
// PostScript (TeX calls it "bp").
inline constexpr long double kPointsPerInch = 72;

// The widest and narrowest picture a length may give: the largest page a PDF
// reader opens (200 inches) and a centimetre.
inline constexpr long double kWidestPaperLength = 200 * kPointsPerInch;
inline constexpr long double kNarrowestPaperLength = kPointsPerInch / 2.54L;

// A number and its unit with nothing between them: "12cm", "4.5in", "340pt",
// "60mm", "30bp", "2pc"; "pt" and "bp" are both the 1/72 inch. In points;
// none for any other text, or a length outside the narrowest and widest.
[[nodiscard]] std::optional<long double> ParsePaperLength(std::string_view text);

// A number of points, with or without its unit "pt" ("0.6", "9pt"), from
// `least` to `most`; none for any other text.
[[nodiscard]] std::optional<long double> ParsePoints(std::string_view text, long double least, long double most);

// How wide a TikZ picture is set: a length in points, or a fraction of the
// document's line or text width.
struct TexWidth {
  enum class Base : std::uint8_t { kPoints, kLineWidth, kTextWidth };
  long double amount = 0;  // points, or the fraction of the width named by `base`
  Base base = Base::kPoints;
  bool operator==(const TexWidth&) const = default;
};

// The largest fraction of the text's width a TikZ picture is set to.
inline constexpr long double kLargestTexWidthFraction = 10;

// A paper length, or a positive number up to kLargestTexWidthFraction
// (none meaning 1) before "\linewidth" or "\textwidth": "0.5\linewidth".
[[nodiscard]] std::optional<TexWidth> ParseTexWidth(std::string_view text);

// The width as TeX reads it: "340.15748bp", "0.5\linewidth".
[[nodiscard]] std::string TexLength(const TexWidth& width);

}  // namespace tremolas
