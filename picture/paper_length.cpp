/*
 * Parses paper lengths, point sizes and TeX widths, and writes TeX widths back as text. Each
 * parser takes a number off the front with LeadingNumber and compares the whole remainder with the
 * names it knows, so a sign, a space or trailing text gives no value.
 */
#include "picture/paper_length.h"

#include <array>
#include <charconv>
#include <utility>

#include "picture/decimal_number.h"

namespace tremolas {
namespace {

// Points per unit; pt and bp both count as one point here.
constexpr std::array<std::pair<std::string_view, long double>, 6> kUnits{{
    {"pt", 1},
    {"bp", 1},
    {"pc", 12},
    {"in", kPointsPerInch},
    {"cm", kPointsPerInch / 2.54L},
    {"mm", kPointsPerInch / 25.4L},
}};

constexpr std::array<std::pair<std::string_view, TexWidth::Base>, 2> kTextWidths{{
    {"\\linewidth", TexWidth::Base::kLineWidth},
    {"\\textwidth", TexWidth::Base::kTextWidth},
}};

// The digits of a number with at most one decimal point ("12", "4.5", ".5"),
// read from the front of `text`; its value and what follows it. None when
// the text does not start with such a number.
std::optional<std::pair<long double, std::string_view>> LeadingNumber(std::string_view text) {
  std::size_t end = 0;
  bool digits = false;
  bool point = false;
  for (; end < text.size(); ++end) {
    const char c = text[end];
    if (c >= '0' && c <= '9') {
      digits = true;
    } else if (c == '.' && !point) {
      point = true;
    } else {
      // A second point ends the number: "1.2.3mm" leaves ".3mm", which no unit matches.
      break;
    }
  }
  // A lone "." has no digit and is no number.
  if (!digits) return std::nullopt;
  long double value = 0;
  const auto result = std::from_chars(text.data(), text.data() + end, value, std::chars_format::fixed);
  // A number beyond long double's range is refused here.
  if (result.ec != std::errc{} || result.ptr != text.data() + end) return std::nullopt;
  return std::pair{value, text.substr(end)};
}

}  // namespace

std::optional<long double> ParsePaperLength(std::string_view text) {
  const auto number = LeadingNumber(text);
  if (!number) return std::nullopt;
  for (const auto& [unit, points] : kUnits) {
    if (number->second != unit) continue;
    // The limits apply to the converted length, so they hold alike for each unit: "2.54cm" and
    // "1in" both come to kPointsPerInch.
    const long double length = number->first * points;
    if (length < kNarrowestPaperLength || length > kWidestPaperLength) return std::nullopt;
    return length;
  }
  return std::nullopt;
}

// Takes a bare number or one in pt; both limits are themselves allowed.
std::optional<long double> ParsePoints(std::string_view text, long double least, long double most) {
  const auto number = LeadingNumber(text);
  if (!number || !(number->second.empty() || number->second == "pt")) return std::nullopt;
  if (number->first < least || number->first > most) return std::nullopt;
  return number->first;
}

std::optional<TexWidth> ParseTexWidth(std::string_view text) {
  // "0.5\linewidth" is no paper length, so it goes on as fraction 0.5 and name "\linewidth". A
  // bare "\linewidth" keeps the fraction 1. A paper length out of range also goes on, but its unit
  // matches neither name.
  if (const std::optional<long double> points = ParsePaperLength(text)) return TexWidth{*points};
  long double fraction = 1;
  std::string_view rest = text;
  if (!text.starts_with('\\')) {
    const auto number = LeadingNumber(text);
    if (!number) return std::nullopt;
    fraction = number->first;
    rest = number->second;
  }
  if (!(fraction > 0) || fraction > kLargestTexWidthFraction) return std::nullopt;
  for (const auto& [name, base] : kTextWidths) {
    if (rest == name) return TexWidth{fraction, base};
  }
  return std::nullopt;
}

std::string TexLength(const TexWidth& width) {
  // Five decimals of a point are far below TeX's own unit, the 1/65536 pt.
  constexpr int kDecimals = 5;
  switch (width.base) {
    // TeX's own pt is slightly smaller than its bp, so the unit must stay bp.
    case TexWidth::Base::kPoints: return DecimalNumber(width.amount, kDecimals) + "bp";
    case TexWidth::Base::kLineWidth: return DecimalNumber(width.amount, kDecimals) + "\\linewidth";
    case TexWidth::Base::kTextWidth: return DecimalNumber(width.amount, kDecimals) + "\\textwidth";
  }
  return {};
}

}  // namespace tremolas
