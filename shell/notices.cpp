/*
 * Tells the user why a click or a curve tool produced nothing to see. A miss or a hidden curve
 * gives a passing text in the status line, while a tool that cannot start at a point raises a
 * catalogue error through ShowError.
 */
#include "shell/notices.h"

#include "shell/message_catalogue.h"
#include "shell/show_error.h"

namespace tremolas {
namespace {

// Maps each notice to its catalogue code; a value outside the enumeration gives error::kNone.
ErrorCode MessageOf(ToolNotice notice) {
  switch (notice) {
    case ToolNotice::kNoAsymptoticLines: return error::kGaussPositive;
    case ToolNotice::kUmbilicPoint: return error::kUmbilicPoint;
    case ToolNotice::kOnContour: return error::kGeodesicDirectionUndetermined;
  }
  return error::kNone;
}

}  // namespace

void FlashMissNotice(WindowSystem& window) { window.ShowStatusNotice(kNoSurfaceNotice, kStatusNoticeTime); }

void ShowHiddenCurveNotice(WindowSystem& window, LinesSide side) {
  // The text names the opposite side: a curve drawn for kAbove with nothing visible lies below the
  // surface.
  window.ShowStatusNotice(side == LinesSide::kAbove ? kHiddenBelowNotice : kHiddenAboveNotice, kStatusNoticeTime);
}

void ShowToolNotice(MessageDisplay& messages, ToolNotice notice) { ShowError(messages, MessageOf(notice)); }

}  // namespace tremolas
