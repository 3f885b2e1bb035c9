#pragma once

#include <cstdint>

#include "platform/cursor_display.h"

namespace tremolas {

// The notices the curve tools can give.
enum class ToolNotice : std::uint8_t {
  kNoAsymptoticLines = 0,  // positive Gauss curvature
  kUmbilicPoint = 1,       // no distinguished lines of curvature
  kOnContour = 2,          // the drag cannot be lifted to the surface
};

// What the curve tools ask of the program around them: the cursor, the
// notices, and the clock that orients the first direction of a line.
class ToolHost : public CursorDisplay {
 public:
  // A pick that missed the surface.
  virtual void FlashMissNotice() = 0;
  virtual void ShowToolNotice(ToolNotice notice) = 0;
  // Milliseconds since some fixed moment; wraps around.
  virtual std::uint32_t TickCount() = 0;
};

}  // namespace tremolas
