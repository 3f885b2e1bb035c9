#pragma once

#include <cstdint>

namespace tremolas {

// The notices the curve tools can give.
enum class ToolNotice : std::uint8_t {
  kNoAsymptoticLines = 0,  // positive Gauss curvature
  kUmbilicPoint = 1,       // no distinguished lines of curvature
  kOnContour = 2,          // the drag cannot be lifted to the surface
};

// The cursors a curve tool asks for: the busy one while it computes, the
// idle one once it is done.
enum class ToolCursor : std::uint8_t { kBusy, kIdle };

// What the curve tools ask of the program around them: the cursor, the
// notices, and the clock that orients the first direction of a line.
class ToolHost {
 public:
  virtual ~ToolHost() = default;
  virtual void ShowCursor(ToolCursor cursor) = 0;
  // A pick that missed the surface.
  virtual void FlashMissNotice() = 0;
  virtual void ShowToolNotice(ToolNotice notice) = 0;
  // Milliseconds since some fixed moment; wraps around.
  virtual std::uint32_t TickCount() = 0;
};

}  // namespace tremolas
