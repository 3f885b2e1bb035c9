#include "shell/notices.h"

#include <array>
#include <thread>

#include "shell/show_error.h"

namespace tremolas {
namespace {

constexpr std::uint32_t kMissPauseMilliseconds = 200;

constexpr std::array kToolNoticeCodes{error::kGaussPositive, error::kUmbilicPoint,
                                      error::kGeodesicDirectionUndetermined};

}  // namespace

void FlashMissNotice(WindowSystem& window) {
  window.ShowNotice(NoticeKind::kMiss);
  const std::uint32_t shown = window.TickCount();
  while (window.TickCount() - shown < kMissPauseMilliseconds) std::this_thread::yield();
  window.HideNotice();
}

void ShowToolNotice(MessageDisplay& messages, std::uint8_t kind) {
  if (kind < kToolNoticeCodes.size()) ShowError(messages, kToolNoticeCodes[kind]);
}

}  // namespace tremolas
