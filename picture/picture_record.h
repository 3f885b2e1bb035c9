#pragma once

#include <cstdint>
#include <string>
#include <variant>

#include "picture/drawing_context.h"
#include "picture/picture_point.h"

namespace tremolas {

// The drawing operations a recorded picture holds, one per DrawingContext call.
struct PenRecord {
  Colour colour;
  bool operator==(const PenRecord&) const = default;
};
struct ModeRecord {
  DrawMode mode;
  bool operator==(const ModeRecord&) const = default;
};
struct StyleRecord {
  LineStyle style;
  bool operator==(const StyleRecord&) const = default;
};
struct MoveRecord {
  PicturePoint to;
  bool operator==(const MoveRecord&) const = default;
};
struct LineRecord {
  PicturePoint to;
  bool operator==(const LineRecord&) const = default;
};
struct TextRecord {
  std::int16_t x;
  std::int16_t y;
  std::string text;  // UTF-8
  bool operator==(const TextRecord&) const = default;
};

using PictureRecord = std::variant<PenRecord, ModeRecord, StyleRecord, MoveRecord, LineRecord, TextRecord>;

// Makes the DrawingContext call the record stands for.
void PlayRecord(const PictureRecord& record, DrawingContext& target);

}  // namespace tremolas
