#include "shell/notices.h"

#include <array>

#include "shell/message_catalogue.h"
#include "shell/show_error.h"

namespace tremolas {
namespace {

constexpr std::array kToolNoticeCodes{error::kGaussPositive, error::kUmbilicPoint,
                                      error::kGeodesicDirectionUndetermined};

}  // namespace

void FlashMissNotice(WindowSystem& window) { window.ShowStatusNotice(kNoSurfaceNotice, kStatusNoticeTime); }

void ShowHiddenCurveNotice(WindowSystem& window, LinesSide side) {
  window.ShowStatusNotice(side == LinesSide::kAbove ? kHiddenBelowNotice : kHiddenAboveNotice, kStatusNoticeTime);
}

void ShowToolNotice(MessageDisplay& messages, std::uint8_t kind) {
  if (kind < kToolNoticeCodes.size()) ShowError(messages, kToolNoticeCodes[kind]);
}

}  // namespace tremolas
