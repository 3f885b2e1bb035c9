#include "picture/coordinate_text.h"

#include <charconv>

#include "picture/picture_point.h"

namespace tremolas {

std::string CoordinateText(std::int64_t units) {
  constexpr std::int64_t kThousandths = 1000;
  // Thousandths of a pixel: units · 1000 / 256, rounded to nearest, halves to even.
  const bool negative = units < 0;
  const std::int64_t magnitude = negative ? -units : units;
  const std::int64_t scaled = magnitude * kThousandths;
  std::int64_t thousandths = scaled / PicturePoint::kUnitsPerPixel;
  const std::int64_t rest = scaled % PicturePoint::kUnitsPerPixel;
  if (rest > PicturePoint::kUnitsPerPixel / 2 || (rest == PicturePoint::kUnitsPerPixel / 2 && thousandths % 2 != 0)) {
    ++thousandths;
  }
  char text[32];
  char* end = text;
  if (negative && thousandths != 0) *end++ = '-';
  end = std::to_chars(end, text + sizeof text, thousandths / kThousandths).ptr;
  std::int64_t fraction = thousandths % kThousandths;
  if (fraction != 0) {
    *end++ = '.';
    for (std::int64_t digit = kThousandths / 10; fraction != 0; digit /= 10) {
      *end++ = static_cast<char>('0' + fraction / digit);
      fraction %= digit;
    }
  }
  return {text, end};
}

}  // namespace tremolas
