#include "shell/computation_progress.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <string>

#include "shell/message_catalogue.h"

namespace tremolas {
namespace {

// A computation shorter than this shows nothing; a longer one shows the
// wait cursor and its progress, renewed at this interval too.
constexpr std::chrono::milliseconds kQuiet{100};

}  // namespace

ComputationProgress::ComputationProgress(WindowSystem& window)
    : window_(window), lastLook_(std::chrono::steady_clock::now()) {}

bool ComputationProgress::KeepGoing(Real done) {
  const auto now = std::chrono::steady_clock::now();
  if (now - lastLook_ < kQuiet) return true;
  lastLook_ = now;
  if (window_.TakeWaitingMessage(MessageKind::kCancel)) return false;
  if (!shown_) window_.ShowCursor(CursorRole::Wait);
  shown_ = true;
  char percent[4];
  const auto written =
      std::to_chars(percent, percent + sizeof percent, std::lround(std::clamp<Real>(done, 0, 1) * 100));
  window_.ShowProgress(kComputingProgress + std::string(percent, written.ptr) + kComputingProgressEnd);
  return true;
}

}  // namespace tremolas
