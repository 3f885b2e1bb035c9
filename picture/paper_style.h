#pragma once

#include "picture/paper_length.h"

namespace tremolas {

// How a picture is set on paper, whatever its size in pixels: the page's
// width (its height follows the picture's proportions and the caption), the
// width of its lines and the size of its caption's letters, all in points.
struct PaperStyle {
  long double width = 16 * kPointsPerInch / 2.54L;  // 16 cm
  long double lineWidth = 0.6L;
  long double captionSize = 9;
  bool caption = true;  // without it the caption is left out
};

// The thinnest and thickest lines and the smallest and largest caption
// letters a style may ask for, in points. A caption too long for the page is
// set smaller, but never below the smallest size, where TeX's fonts of fixed
// sizes would be set larger than asked and lines would overlap.
inline constexpr long double kThinnestPaperLine = 0.05L;
inline constexpr long double kThickestPaperLine = 20;
inline constexpr long double kSmallestCaptionSize = 5;
inline constexpr long double kLargestCaptionSize = 72;

}  // namespace tremolas
