/*
 * Picks a tool's starting point under the busy cursor, which stays up on a hit, so the caller has
 * to show the idle one.
 */
#include "tools/tool_start.h"

namespace tremolas {

std::optional<Vector2> PickToolStart(ToolSurface& surface, ToolHost& host, std::int16_t col, std::int16_t row,
                                     std::int16_t layer) {
  host.ShowCursor(ToolCursor::kBusy);
  const PickOutcome pick = PickSurfacePoint(surface, col, row, layer);
  if (pick.result == PickResult::kMiss) host.FlashMissNotice();
  // kOutside ends here as well, but without a notice.
  if (pick.result != PickResult::kHit) {
    host.ShowCursor(ToolCursor::kIdle);
    return std::nullopt;
  }
  return pick.point;
}

}  // namespace tremolas
