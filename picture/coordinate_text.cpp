/*
 * Rounds a coordinate to whole thousandths of a pixel first, then writes sign, whole pixels and
 * fraction from that one integer.
 */
#include "picture/coordinate_text.h"

#include <charconv>

#include "picture/picture_point.h"

namespace tremolas {

void AppendCoordinateText(std::string& out, std::int32_t units) {
  constexpr std::int32_t kThousandths = 1000;
  // Thousandths of a pixel, nearest, halves to even.
  const std::int64_t thousandths = PicturePoint::ScaledPixel(units, kThousandths);
  const std::int64_t magnitude = thousandths < 0 ? -thousandths : thousandths;
  char text[32];
  char* end = text;
  // Written apart because a value such as -0.5 has a whole part of 0, which would lose the sign.
  if (thousandths < 0) *end++ = '-';
  end = std::to_chars(end, text + sizeof text, magnitude / kThousandths).ptr;
  std::int64_t fraction = magnitude % kThousandths;
  if (fraction != 0) {
    *end++ = '.';
    // A fraction of 50 writes 0, then 5, and stops.
    for (std::int64_t digit = kThousandths / 10; fraction != 0; digit /= 10) {
      *end++ = static_cast<char>('0' + fraction / digit);
      fraction %= digit;
    }
  }
  out.append(text, end);
}

std::string CoordinateText(std::int32_t units) {
  std::string text;
  AppendCoordinateText(text, units);
  return text;
}

}  // namespace tremolas
